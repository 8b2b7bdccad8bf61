#!/usr/bin/env bash
# Quorvel as its users get it.
#   install   laid out by `cmake --install` under a temporary prefix (not /usr: the layout moves)
#   package   the .deb that CPack builds, unpacked with `dpkg -x` into a temporary root
# Either way the laid-out files are checked and validated, then the installed program starts
# offscreen with one plug-in folder in each of its three places and must report the built-in
# palettes, the three plug-ins in their order, and its own folder as the save folder.
#
# Usage: installed_program_test.sh install|package BUILD_DIR SOURCE_DIR
set -euo pipefail

way=$1
build=$2
source=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-installed.XXXXXX")
trap 'rm -rf "${work}"' EXIT
# The program names its folders as the system resolves them.
work=$(cd -P "${work}" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs a command quietly; shows what it said when it fails.
quietly() {
  local log="${work}/command.log"
  "$@" > "${log}" 2>&1 || { cat "${log}" >&2; fail "$* exited with $?"; }
}

case "${way}" in
  install)
    prefix="${work}/root/opt/quorvel"
    quietly cmake --install "${build}" --prefix "${prefix}"
    ;;
  package)
    prefix="${work}/root/usr"
    quietly cpack --config "${build}/CPackConfig.cmake" -B "${work}/package"
    debs=("${work}"/package/quorvel_*_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one quorvel_*.deb, got: ${debs[*]}"
    depends=$(dpkg-deb -f "${debs[0]}" Depends)
    for library in libqt6widgets6 libqt6gui6 libstdc++6; do
      [[ ${depends} == *"${library}"* ]] ||
        fail "the package's dependencies were not computed: Depends: ${depends}"
    done
    quietly dpkg -x "${debs[0]}" "${work}/root"
    ;;
  *) fail "unknown way ${way}: install or package" ;;
esac

# --- The files -----------------------------------------------------------------------------

for file in bin/quorvel share/applications/quorvel.desktop share/mime/packages/quorvel.xml \
  share/metainfo/org.example.quorvel.metainfo.xml share/icons/hicolor/scalable/apps/quorvel.svg \
  share/doc/quorvel/examples/plugins/greetings/commands.txt \
  share/quorvel/examples/welcome.qvproj; do
  [ -f "${prefix}/${file}" ] || fail "${file} was not installed"
done
[ -x "${prefix}/bin/quorvel" ] || fail "bin/quorvel cannot be run"
[ -d "${prefix}/share/quorvel/plugins" ] || fail "share/quorvel/plugins was not installed"
[ -z "$(ls -A "${prefix}/share/quorvel/plugins")" ] || fail "share/quorvel/plugins is not empty"

# Each PNG's width and height stand big-endian at bytes 16 to 23.
for size in 16 22 24 32 48 64 128 256; do
  png="${prefix}/share/icons/hicolor/${size}x${size}/apps/quorvel.png"
  [ -f "${png}" ] || fail "no ${size}x${size} icon"
  [ "$(head -c 4 "${png}" | od -An -tx1 | tr -d ' \n')" = 89504e47 ] || fail "${png} is no PNG"
  read -r -a b <<< "$(od -An -tu1 -j16 -N8 "${png}")"
  width=$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))
  height=$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))
  [ "${width}x${height}" = "${size}x${size}" ] || fail "${png} is ${width}x${height}"
done
grep -q '<svg' "${prefix}/share/icons/hicolor/scalable/apps/quorvel.svg" || fail "the SVG icon is no SVG"

# Any word from the validators, a hint included, fails: they stay silent on a good file.
desktop="${prefix}/share/applications/quorvel.desktop"
said=$(desktop-file-validate "${desktop}" 2>&1) || fail "desktop-file-validate: ${said}"
[ -z "${said}" ] || fail "desktop-file-validate: ${said}"
said=$(appstreamcli validate --no-net "${prefix}/share/metainfo/org.example.quorvel.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: ${said}"
grep -qx 'MimeType=application/x-quorvel-project;' "${desktop}" || fail "the desktop entry names no MIME type"
grep -qx 'Icon=quorvel' "${desktop}" || fail "the desktop entry names another icon"

# The MIME type as the desktop reads it: compiled by shared-mime-info's own tool.
quietly update-mime-database "${prefix}/share/mime"
[ -f "${prefix}/share/mime/application/x-quorvel-project.xml" ] ||
  fail "update-mime-database made no application/x-quorvel-project"
grep -q 'application/x-quorvel-project:\*\.qvproj' "${prefix}/share/mime/globs2" ||
  fail "*.qvproj does not map to application/x-quorvel-project"

# --- The program ---------------------------------------------------------------------------

home="${work}/home"
user_plugins="${home}/.local/share/quorvel/plugins"
mkdir -p "${prefix}/bin/plugins" "${user_plugins}" "${work}/runtime"
chmod 700 "${work}/runtime"
cp -r "${source}/tests/fixtures/plugins/worked_example/plugins/lights" "${prefix}/bin/plugins/"
cp -r "${source}/examples/plugins/greetings" "${prefix}/share/quorvel/plugins/"
cp -r "${source}/tests/fixtures/plugins/state_carried/plugins/a_first" "${user_plugins}/"

listed="${work}/listed.txt"
errors="${work}/errors.txt"
env -u XDG_DATA_HOME -u XDG_DATA_DIRS -u XDG_CONFIG_HOME HOME="${home}" \
  XDG_RUNTIME_DIR="${work}/runtime" QT_QPA_PLATFORM=offscreen \
  timeout 60 "${prefix}/bin/quorvel" --list-palettes > "${listed}" 2> "${errors}" ||
  { cat "${errors}" >&2; fail "quorvel --list-palettes exited with $?"; }
if grep -q 'plug-in skipped' "${errors}"; then
  cat "${errors}" >&2
  fail "a plug-in was skipped"
fi

expect_lines() {
  local what=$1 expected=$2 got
  got=$(grep "^${what}: " "${listed}" || true)
  [ "${got}" = "${expected}" ] || fail "$(printf 'expected:\n%s\ngot:\n%s' "${expected}" "${got}")"
}
expect_lines "plug-in place" "plug-in place: ${prefix}/bin/plugins
plug-in place: ${prefix}/share/quorvel/plugins
plug-in place: ${user_plugins}"
expect_lines "plug-in" "plug-in: ${prefix}/bin/plugins/lights
plug-in: ${prefix}/share/quorvel/plugins/greetings
plug-in: ${user_plugins}/a_first"
expect_lines "save folder" "save folder: ${prefix}/bin"
# The 23 built-in events and the two of the installed example plug-in.
[ "$(grep -c '^event: ' "${listed}")" -eq 25 ] || fail "not 25 events"
grep -qx 'event: Player Spawn' "${listed}" || fail "no Player Spawn event"
grep -qx 'event: Player Spawned (Ham)' "${listed}" || fail "the installed plug-in's events are missing"
groups=$(grep '^command: [^ ]' "${listed}" | sed 's/^command: //' | paste -sd '|')
[ "${groups}" = "Player Commands|Precache Commands|Server Commands|System Commands|Entity Commands|Conditions (Only if...)|Blocks|Counters|Lights Commands [Plugin]|Greetings Commands [Plugin]|First Commands [Plugin]" ] ||
  fail "the command palette's groups are ${groups}"
grep -qx 'command:     Say hello in chat' "${listed}" || fail "the installed plug-in's commands are missing"
echo "installed program (${way}): files, validators and start-up as expected"
