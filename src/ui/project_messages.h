#pragma once

#include <QCoreApplication>
#include <QString>

#include "app/project_refusal.h"

namespace quorvel {

// The words of a project file's refusal: every ProjectRefusalCode as the clause that follows
// "cannot be opened: ", with the texts it names as they are (made printable). The JSON parser's
// own words and the system's are shown as they give them.
class ProjectMessages {
  Q_DECLARE_TR_FUNCTIONS(ProjectMessages)

 public:
  // As EnglishReason() says it.
  static QString Reason(const ProjectRefusal& refusal);
  // What a JSON value is ("an object"), and what a place of the file takes ("a text").
  static QString Found(JsonKind found);
  static QString Expected(const ProjectRefusal& refusal);
};

}  // namespace quorvel
