#pragma once

#include <filesystem>
#include <string>

namespace quorvel {

// Why deploying a plugin to a server folder, or removing it from there, stopped. Every problem
// leaves the server as it was, each file whole. A problem is data: ui/deploy_messages.cpp words
// each code, with the problem's path, line and texts.
enum class DeployCode {
  // The plugin itself.
  kNoFileName,   // the Filename: box is empty
  kBadFileName,  // text: the name, which cannot be one line of a plugins list or one file
  kUnencodable,  // text: the character ("U+20AC") that Windows-1252 cannot hold
  // The folder chosen.
  kFolderMissing,    // path: the folder chosen, which is not there or is no folder
  kNotServerFolder,  // path: the folder chosen, which holds no addons/amxmodx/
  kPartMissing,      // path: a folder a server has (configs/, scripting/) that is not there
  kLeadsOutside,     // path: a folder or file of the server that is a link out of the mod
                     // folder; text: where it leads. With line: core.ini's line that names it
  // The server's configuration (core.ini and the plugins lists).
  kConfigUnreadable,       // path: the file; detail: the system's words
  kConfigTooLarge,         // path: the file, larger than kMostConfigBytes
  kTooManyFiles,           // path: configs/, holding more than kMostConfigEntries files
  kCoreIniBadLine,         // path: core.ini; line; text: the line, whose plugins folder is empty or
                           // holds a control character
  kPluginsFolderAbsolute,  // path: core.ini; line; text: the plugins folder it names
  kPluginsFolderClimbs,    // path: core.ini; line; text: the plugins folder, holding ".."
  kPluginsFolderMissing,   // line 0: path, the default plugins folder; else path: core.ini,
                           // line and text: the plugins folder it names, which is not there
  // Another plugin's name.
  kListedElsewhere,  // path: another plugins list; line; text: the entry naming NAME.amxx
  kFileNotOurs,      // path: NAME.amxx or NAME.sma, there already, not deployed by Quorvel
  kLinkInTheWay,     // path: a link where Quorvel writes its own file
  // Writing.
  kReadOnlyFolder,  // path: a folder the program may not write into
  kReadOnlyFile,    // path: a file of Quorvel's own that was made read-only
  kDiskFull,        // path: the file that did not fit
  kWriteFailed,     // path: the file; detail: the system's words
  kRemoveFailed,    // path: the file; detail: the system's words
  // The compiler.
  kNoCompiler,         // path: the server's scripting/amxxpc, which is missing; detail: why no
                       // other compiler was found
  kCompilerFailed,     // detail: the run's failure (did not start, crashed, ran too long)
  kCompileErrors,      // text: the compiler's summary ("2 errors.")
  kNoCompiledFile,     // path: the file the compiler was to write
  kNotCompiledPlugin,  // path: a file the compiler wrote that is no .amxx
  // Removing.
  kNotDeployed,  // path: Quorvel's plugins list, which names no NAME.amxx
};

struct DeployProblem {
  DeployCode code = DeployCode::kWriteFailed;
  std::filesystem::path path;  // the file or folder at fault
  int line = 0;                // its line at fault, from 1; 0 for none
  std::string text;            // the text at fault: a name, an entry, a line, a link's target
  std::string detail;          // the system's words, where the system refused
  // A file this problem's undoing could not put back as it was (empty when all went back);
  // restore_detail says why.
  std::filesystem::path not_restored;
  std::string restore_detail;
};

}  // namespace quorvel
