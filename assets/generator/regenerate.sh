#!/usr/bin/env bash
# Rebuilds the picture generator in a temporary folder and repaints assets/pictures/ and the
# program's icon in assets/icons/.
# Usage: assets/generator/regenerate.sh [--sheet SHEET.png]
set -euo pipefail

generator_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
pictures_dir="$(dirname "${generator_dir}")/pictures"
icons_dir="$(dirname "${generator_dir}")/icons"
build_dir="$(mktemp -d "${TMPDIR:-/tmp}/quorvel-pictures.XXXXXX")"
trap 'rm -rf "${build_dir}"' EXIT

cmake -S "${generator_dir}" -B "${build_dir}" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "${build_dir}" --parallel > /dev/null

rm -f "${pictures_dir}"/[0-9][0-9]-*.png
rm -rf "${icons_dir}/hicolor"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-${build_dir}}"
"${build_dir}/generate_pictures" "${pictures_dir}" --icons "${icons_dir}" "$@"

# The resource file gives every picture the alias NN.png, so the program loads ":/pictures/NN.png".
qrc="$(dirname "${generator_dir}")/pictures.qrc"
{
  echo '<!DOCTYPE RCC>'
  echo '<RCC version="1.0">'
  echo '  <qresource prefix="/pictures">'
  for picture in "${pictures_dir}"/[0-9][0-9]-*.png; do
    name="$(basename "${picture}")"
    echo "    <file alias=\"${name:0:2}.png\">pictures/${name}</file>"
  done
  echo '  </qresource>'
  echo '</RCC>'
} > "${qrc}"
