#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Receives the lines of a source file, in UTF-8, without their line ends.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void WriteLine(std::string_view text) = 0;
  void WriteBlankLines(int count) {
    for (int i = 0; i < count; ++i) WriteLine({});
  }
  // A sink that only collects the lines into one text, each ended by CR LF, gives that text, so
  // that a writer can append to it directly instead of handing over one line at a time; any
  // other sink gives nullptr.
  virtual std::string* CollectedText() { return nullptr; }
};

// Collects the lines as one UTF-8 text, each ended by CR LF.
class StringSink : public LineSink {
 public:
  void WriteLine(std::string_view text) override;
  std::string* CollectedText() override { return &text_; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace quorvel
