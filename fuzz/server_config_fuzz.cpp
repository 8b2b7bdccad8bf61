// A game server's configuration as deploying reads it: the input as core.ini of one mod folder
// (whose plugins folder must stay inside it), as a plugins list, and as Quorvel's own list of
// another, which a deploy and a removal must leave as it was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/bounded_file.h"
#include "app/deploy.h"
#include "app/server_folder.h"
#include "fuzz_support.h"

namespace quorvel::fuzz {
namespace {

// A mod folder with what a line of core.ini may name: the default plugins folder, another one,
// links inside and out, a file; and a folder beside it that no line may reach.
fs::path MakeMod(const std::string& name) {
  const fs::path mod = ScratchFolder() / name;
  for (const char* folder : {"addons/amxmodx/configs", "addons/amxmodx/scripting",
                             "addons/amxmodx/plugins", "custom/plugins"}) {
    fs::create_directories(mod / folder);
  }
  fs::create_directories(ScratchFolder() / "outside");
  WriteBytes(mod / "addons/amxmodx/configs/plugins.ini", "admin.amxx\n");
  WriteBytes(mod / "addons/file", "");
  fs::create_directory_symlink("../outside", mod / "out");
  fs::create_directory_symlink("custom/plugins", mod / "in");
  return fs::canonical(mod);
}

const fs::path& ReadMod() {
  static const fs::path mod = MakeMod("read");
  return mod;
}

const fs::path& DeployMod() {
  static const fs::path mod = MakeMod("deploy");
  return mod;
}

bool InsideOrSame(const fs::path& path, const fs::path& folder) {
  std::error_code ec;
  if (fs::canonical(path, ec) != path || ec) return false;
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

void CheckCoreIni(std::string_view bytes) {
  const fs::path& mod = ReadMod();
  WriteBytes(mod / "addons/amxmodx/configs/core.ini", bytes);
  const ServerFolderRead read = ReadServerFolder(mod);
  FUZZ_CHECK(read.folder.has_value() != read.problem.has_value());
  if (read.folder) {
    FUZZ_CHECK(InsideOrSame(read.folder->plugins, mod));
    FUZZ_CHECK(fs::is_directory(read.folder->plugins));
    FUZZ_CHECK(read.folder->plugins_line >= 0 && read.folder->plugins_line < MostLineNumber(bytes));
    return;
  }
  FUZZ_CHECK(!read.problem->path.empty());
  FUZZ_CHECK(read.problem->line >= 0 && read.problem->line < MostLineNumber(bytes));
}

void CheckEntries(std::string_view bytes) {
  int last = 0;
  for (const PluginListEntry& entry : ParsePluginList(bytes)) {
    FUZZ_CHECK(entry.line > last && entry.line < MostLineNumber(bytes));
    last = entry.line;
    FUZZ_CHECK(!entry.file.empty());
    FUZZ_CHECK(entry.file.find('\n') == std::string::npos);
    FUZZ_CHECK(entry.rest.find(';') == std::string::npos);
  }
}

bool Names(std::string_view bytes, std::string_view file) {
  for (const PluginListEntry& entry : ParsePluginList(bytes)) {
    if (SamePluginFile(entry.file, file)) return true;
  }
  return false;
}

// Quorvel's own list, as the operator may have written it: a deploy gives it one line of the
// plugin, a removal takes that away and leaves every other byte.
void CheckOwnList(std::string_view bytes) {
  const fs::path& mod = DeployMod();
  const fs::path list = mod / "addons/amxmodx/configs" / kQuorvelPluginsList;
  WriteBytes(list, bytes);
  Document document;
  document.info.file_name = "fuzz";
  const DeployPlanned planned = PlanDeploy(document, mod);
  if (!planned.plan) {
    FUZZ_CHECK(planned.problem.has_value());
    return;
  }
  const DeployDone done = FinishDeploy(*planned.plan, "XXMA");
  FUZZ_CHECK(done.deployed.has_value());
  const std::string deployed = ReadBoundedFile(list, kMostConfigBytes * 2).bytes;
  int lines = 0;
  for (const PluginListEntry& entry : ParsePluginList(deployed)) {
    lines += SamePluginFile(entry.file, "fuzz.amxx");
  }
  FUZZ_CHECK(lines == 1);
  const RemoveDone removed = RemoveFromServer(mod, "fuzz");
  FUZZ_CHECK(removed.removed.has_value());
  FUZZ_CHECK(!fs::exists(done.deployed->plugin_file) && !fs::exists(done.deployed->source_file));
  const bool whole_lines = bytes.empty() || bytes.ends_with('\n');
  if (whole_lines && !Names(bytes, "fuzz.amxx")) {
    FUZZ_CHECK(fs::exists(list) == !bytes.empty());
    if (!bytes.empty()) FUZZ_CHECK(ReadBoundedFile(list, kMostConfigBytes).bytes == bytes);
  }
  std::error_code ignored;
  fs::remove(list, ignored);
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel::fuzz;
  const std::string_view bytes = AsText(data, size);
  CheckCoreIni(bytes);
  CheckEntries(bytes);
  CheckOwnList(bytes);
  return 0;
}
