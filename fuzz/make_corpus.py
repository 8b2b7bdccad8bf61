#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets, fuzz/corpus/TARGET/, from the plug-in fixtures,
the shipped example and the built-in records. Run it after changing those; inputs that a
finding left (named finding-*) are kept.

The seeds of blank_scan_fuzz and fill_record_fuzz end with the bytes that FuzzedDataProvider
takes from the end of an input: the choices, then the number of answers.
"""

import hashlib
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent
FIXTURES = ROOT / "tests" / "fixtures" / "plugins"
EXAMPLES = ROOT / "examples" / "plugins"


def plugin_files(name):
    return sorted(set(FIXTURES.glob(f"*/plugins/*/{name}")) | set(EXAMPLES.glob(f"*/{name}")))


def built_in_records():
    """The records of the built-in palettes, each joined from its raw string pieces."""
    records = []
    for source in ("built_in_commands.cpp", "event_palette.cpp"):
        text = (ROOT / "src" / "catalog" / source).read_text(encoding="utf-8")
        for entry in re.findall(r"\{[^{}]*\}", text):
            pieces = re.findall(r'R"\((.*?)\)"', entry, re.S)
            record = "".join(pieces)
            if "\u2022" in record:
                records.append(record)
    return records


def write(target, seeds):
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        if not old.name.startswith("finding-"):
            old.unlink()
    for seed in sorted(set(seeds)):
        (folder / hashlib.sha1(seed).hexdigest()[:16]).write_bytes(seed)


def cp1252(text):
    return text.encode("cp1252")


def provider_string(text):
    """`text` as FuzzedDataProvider's ConsumeRandomLengthString reads it back."""
    return text.replace(b"\\", b"\\\\") + b"\\ "


def main():
    records = [cp1252(r) for r in built_in_records()]
    commands = [p.read_bytes() for p in plugin_files("commands.txt")]
    lines = [line for data in commands for line in data.split(b"\r\n") if line]
    write("info_file_fuzz", [p.read_bytes() for p in plugin_files("info.txt")])
    write("commands_file_fuzz", commands)
    precache = [p.read_bytes() for p in plugin_files("precache_program.txt")]
    crafted = [b"a.bmp\r\nLamp.bmp\r\nsub\\b.bmp\r\nCaf\xe9.bmp\r\n\x8aip.bmp\r\n*END*\r\n",
               b"alias.bmp\r\nescape.bmp\r\n*END*\r\n", b"up\\plugin\\a.bmp\r\n*END*\r\n",
               b"pipe.bmp\r\ndir.bmp\r\nloop.bmp\r\nnotes.bmp\r\n*END*\r\n",
               b"sub\\upper\\pictures\\outside.bmp\r\n*END*\r\n", b"A.BMP\r\na.bmp\r\n*END*\r\n"]
    write("precache_file_fuzz", precache + crafted)
    names = [line for data in precache + crafted for line in data.split(b"\r\n")
             if line and line != b"*END*"]
    write("picture_path_fuzz", names + [b"../outside.bmp", b"/etc/passwd", b"sub/../a.bmp"])
    write("record_fuzz", lines + records)
    templates = [r.split(b"\x95")[2] for r in records if len(r.split(b"\x95")) > 2]
    write("blank_scan_fuzz", [t + bytes([0, 0x0F]) for t in templates] +
          [provider_string(b"id") + provider_string(b"&2#1") + b"f(#1,&2,>1)" + bytes([3, 0x07])])
    fills = []
    for record in records:
        event = record.startswith(b"1")
        answers = [b"id", b"weapon_knife", b"", b"&1#2"]
        fills.append(b"".join(provider_string(a) for a in answers) + record +
                     bytes([len(answers), 0, 1 if event else 0]))
    write("fill_record_fuzz", fills)


if __name__ == "__main__":
    main()
