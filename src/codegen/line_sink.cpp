/*
 * Appends each line and its CR LF to one string.
 */
#include "codegen/line_sink.h"

namespace quorvel {

void StringSink::WriteLine(std::string_view text) {
  text_ += text;
  text_ += "\r\n";
}

}  // namespace quorvel
