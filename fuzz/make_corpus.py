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
PROJECTS = ROOT / "tests" / "fixtures" / "project"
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
    write("events_file_fuzz", [p.read_bytes() for p in plugin_files("events.txt")])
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
    # Two answers and two functions the plugin has, read from the end: a chat command's.
    answered = b"".join(provider_string(a) for a in
                        [b"say /rs", b"1", b"command_say__rs", b"chat__rs"])
    plugin_events = [line for data in (p.read_bytes() for p in plugin_files("events.txt"))
                     for line in data.split(b"\r\n") if line.startswith(b"event\x95")]
    event_records = [r for r in records if r.startswith(b"1")] + [
        b"1\x954\x95" + b"\x95".join(line.split(b"\x95")[4:-1]) for line in plugin_events]
    write("event_fill_fuzz", [answered + r + bytes([2, 2]) for r in event_records])
    write("project_file_fuzz", project_seeds())
    write("compiler_messages_fuzz", compiler_seeds())
    write("utf8_fuzz", utf8_seeds())
    write("server_config_fuzz", server_config_seeds())


def project_seeds():
    """The project fixtures, and the same with a plug-in picture, one that is not loaded, a node
    of a removed plug-in and a use counter of a key the tree already took."""
    seeds = [p.read_bytes() for p in sorted(PROJECTS.glob("*.qvproj"))]
    for seed in list(seeds):
        seeds.append(seed.replace(b'"picture": 1,', b'"picture": "lamp",', 1))
        seeds.append(seed.replace(b'"picture": 1,', b'"picture": "ghost",', 1))
        seeds.append(seed.replace(b'"palette_key": "playerspawn"', b'"palette_key": "gone"', 1))
        seeds.append(seed.replace(b'"player-giveitem": -1', b'"player-giveitem": 0', 1))
    empty = (b'{"format": "quorvel-project", "version": 1, "file_name": "x", "info": '
             b'{"name": "", "version": "", "author": "", "description": ""}, '
             b'"includes": [], "use_counters": {}, "tree": []}')
    seeds.append(empty)
    seeds += hostile_project_seeds(empty, seeds[0])
    return seeds


def utf8_seeds():
    """The built-in records as the program holds them, and each bound of each length of UTF-8
    with the bytes just past it."""
    bounds = [b"\x7f\x80", b"\xc1\xbf\xc2\x80", b"\xdf\xbf", b"\xe0\x9f\xbf\xe0\xa0\x80",
              b"\xed\x9f\xbf\xed\xa0\x80", b"\xed\xbf\xbf\xee\x80\x80", b"\xef\xbf\xbf",
              b"\xf0\x8f\xbf\xbf\xf0\x90\x80\x80", b"\xf4\x8f\xbf\xbf\xf4\x90\x80\x80",
              b"\xf5\x80\x80\x80\xff", b"caf\xc3\xa9 \xe2\x82", b"\xe2\x80\xa8\xc2\x85\x1b"]
    return [r.encode("utf-8") for r in built_in_records()[:40]] + bounds


def server_config_seeds():
    """A fresh server's core.ini and plugins.ini, core.ini naming each folder of the target's
    mod folder, and lists of Quorvel's as an operator may have written them."""
    core = (b"; Configuration file for AMX Mod X\n"
            b"amxx_logs\taddons/amxmodx/logs\namxx_configsdir\taddons/amxmodx/configs\n"
            b"amxx_plugins\taddons/amxmodx/configs/plugins.ini\n"
            b"amxx_pluginsdir\taddons/amxmodx/plugins\n\namxx_logging\t1\n")
    seeds = [core]
    for folder in (b"custom/plugins", b"in", b"out", b"../outside", b"/tmp", b"C:\\plugins",
                   b"addons/file", b"addons\\..\\..", b".", b""):
        seeds.append(core.replace(b"addons/amxmodx/plugins", folder))
    seeds += [b"; AMX Mod X plugins\n\nadmin.amxx\t\t; admin base\nadmincmd.amxx\n",
              b"fuzz.amxx debug\n", b"; mine\r\nother.amxx\r\n", b"\"Fuzz.AMXX\" debug ; x\n",
              b"other.amxx", b""]
    return seeds


def hostile_project_seeds(empty, welcome):
    """Small kin of the hostile project files the start-up benchmark makes at full size: a member
    named twice, unknown members of every kind, many member names, many includes, use counters
    at the ends of their range, the members in reverse order."""
    def with_member(text, member):
        return text[:text.rindex(b"}")].rstrip() + b", " + member + b"}"
    names = b", ".join(b'"k%d": 0' % i for i in range(100))
    includes = b", ".join(b'"module%d"' % i for i in range(500))
    return [
        with_member(welcome, b'"tree": []'),
        with_member(empty, b'"notes": [' + b", ".join([b"{}", b"[]", b"0"] * 100) + b"]"),
        with_member(empty, b'"notes": {' + names + b', "k57": 1}'),
        empty.replace(b'"includes": []', b'"includes": [' + includes + b"]"),
        welcome.replace(b'"player-giveitem": -1', b'"player-giveitem": -9007199254740992', 1),
        welcome.replace(b'"player-giveitem": -1', b'"player-giveitem": -9007199254740993', 1),
        b'{"tree": [], "use_counters": {}, "includes": [], "info": {"description": "", '
        b'"author": "", "version": "", "name": ""}, "file_name": "x", "version": 1, '
        b'"format": "quorvel-project"}',
    ]


COMPILER_BANNER = (b"AMX Mod X Compiler 1.10.0-manual\n"
                   b"Copyright (c) 1997-2006 ITB CompuPhase\n"
                   b"Copyright (c) 2004-2013 AMX Mod X Team\n\n")


def compiler_seeds():
    """What the compiler printed for sources broken on purpose, and for a source it compiled."""
    bodies = [
        b"/tmp/q/space.sma(14) : error 001: expected token: \";\", but found \"-identifier-\"\n"
        b"/tmp/q/space.sma(14) : warning 203: symbol is never used: \"cmd\"\n\n1 Error.\n"
        b"Could not locate output file /tmp/q/space.amx (compile failed).\n",
        b"/tmp/q/warn.sma(7) : warning 203: symbol is never used: \"b\"\n"
        b"Header size:            192 bytes\nCode size:              124 bytes\n"
        b"Data size:              308 bytes\nStack/heap size:      16384 bytes\n"
        b"Total requirements:   17008 bytes\n\n1 Warning.\nDone.\n",
        b"/tmp/q/inc.sma(2) : fatal error 100: cannot read from file: \"\"\n\n"
        b"Compilation aborted.\n1 Error.\n",
        b"C:\\q\\plugin.sma(3 -- 5) : error 029: invalid expression, assumed zero\r\n"
        b"plugin.sma(9) : error 017: undefined symbol \"caf\xe9\"\r\n2 Errors.\r\n",
        b"Usage: <file.sma> [options]\nUse -? or --help to see full options\n\n",
    ]
    return [COMPILER_BANNER + body for body in bodies] + [b"Segmentation fault\n"]


if __name__ == "__main__":
    main()
