#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

"""The third-party notices of the Windows program, gathered from the sources
of what ships and checked against what the toolkit builds in.

  notices.py gather --attributions DIR --qt-include DIR --qt-version V
                    --face-package P --runtime DLL... --output DIR --components FILE
  notices.py check --attributions DIR --qt-include DIR --licenses DIR

gather writes into the output folder one file per component (the licence
and copyright texts as its source has them) and THIRD-PARTY-NOTICES.txt, the
index of every component with the file that holds its texts; and the same
list, machine-readable, into the components file (JSON) for the bill of
materials. check fails when a component that the toolkit builds in has no
entry in a licenses folder's index, or its entry names a file that is missing
or does not hold the component's licence text.

Qt's bundled code comes from the qt_attribution.json files of the qtbase
source the toolkit is built from (scripts/windows-toolkit --attributions),
limited by BUILT_IN below to what this toolkit's configuration builds into
the files that ship. The MinGW runtime's texts are Debian's copyright files
of the packages that ship those DLLs (dpkg -S), the face's the same.
"""

import argparse
import json
import os
import re
import subprocess
import sys

# Which entries of Qt's attribution data are built into what ships (Qt6Core,
# Qt6Gui, Qt6Widgets and the plugins qwindows, qwindowsvistastyle, qgif, qjpeg,
# qico): each Id maps to the toolkit's features that must all be on ("!" for
# off; "core:" and "gui:" name the module whose config headers hold the
# feature), or to a string saying why it never is. An Id of the source missing
# here fails the step, so that a new Qt version cannot silently drop a notice.
# Checked against the DLLs' strings: FreeType, HarfBuzz, libpng, the sRGB
# profile and markdown in Qt6Gui.dll; zlib, PCRE2 with its JIT, CBOR and the
# hashes in Qt6Core.dll; libjpeg in qjpeg.dll.
ALWAYS = []
BUILT_IN = {
    # Qt Core (QCryptographicHash and its hashes are always in it)
    "blake2": ALWAYS,
    "md4": ALWAYS,
    "md5": ALWAYS,
    "sha1": ALWAYS,
    "sha3_endian": ALWAYS,
    "sha3_keccak": ALWAYS,
    "rfc6234": ALWAYS,
    "doubleconversion": ["core:doubleconversion", "!core:system_doubleconversion"],
    "easing": ["core:easingcurve"],
    "pcre2": ["core:regularexpression", "!core:system_pcre2"],
    "pcre2-sljit": ["core:regularexpression", "!core:system_pcre2"],
    "tinycbor": ["core:cborstreamreader"],
    "zlib": ["!core:system_zlib"],
    "siphash": ALWAYS,
    "unicode-character-database": ALWAYS,
    "unicode-cldr": ALWAYS,
    # Qt Gui and its plugins
    "freetype": ["gui:freetype", "!gui:system_freetype"],
    "freetype-zlib": ["gui:freetype", "!gui:system_freetype"],
    "freetype-bdf": ["gui:freetype", "!gui:system_freetype"],
    "freetype-pcf": ["gui:freetype", "!gui:system_freetype"],
    "harfbuzz-ng": ["gui:harfbuzz", "!gui:system_harfbuzz"],
    "libpng": ["gui:png", "!gui:system_png"],
    "libjpeg": ["gui:jpeg", "!gui:system_jpeg"],
    "md4c": ["gui:textmarkdownreader", "!gui:system_textmarkdownreader"],
    "icc-sRGB-color-profile": ["gui:pdf"],
    "aglfn": ["gui:pdf"],
    "grayraster": ALWAYS,
    "smooth-scaling-algorithm": ALWAYS,
    "xserverhelper": ALWAYS,
    "webgradients": ALWAYS,
    "VulkanMemoryAllocator": ["gui:vulkan"],
    "vulkan-xml-spec": ["gui:vulkan"],
    "opengl-headers": ["gui:opengl"],
    "opengl-es2-headers": ["gui:opengl"],
    # Never in the Windows program
    "extra-cmake-modules": "Qt's build system only",
    "kwin": "Qt's build system only",
    "android-native-style": "Android only",
    "android-gradle-wrapper": "Android only",
    "forkfd": "Unix only",
    "qeventdispatcher_cf": "macOS only",
    "cocoa-platform-plugin": "macOS only",
    "pixman": "ARM only",
    "xcb-xinput": "the XCB platform plugin only",
    "vera_font": "WebAssembly only",
    "dejayvu": "WebAssembly only",
    "libpsl": "Qt Network only, not built",
    "psl": "Qt Network only, not built",
    "libdbus-1-headers": "Qt D-Bus only, not built",
    "valgrind": "Qt Test only, not built",
    "cycle": "Qt Test only, not built",
    "linuxperf": "Qt Test only, not built",
    "catch2": "Qt's tests only",
}

INDEX = "THIRD-PARTY-NOTICES.txt"


def fail(message):
    sys.exit(f"notices: {message}")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def features(qt_include):
    """The toolkit's features, {"core:png": True, ...}, from its config headers."""
    found = {}
    for module, headers in (("core", ("QtCore/qtcore-config.h", "QtCore/qconfig.h")),
                            ("gui", ("QtGui/qtgui-config.h",))):
        private = os.path.join(qt_include, headers[0].split("/")[0])
        candidates = [os.path.join(qt_include, h) for h in headers]
        for root, _, files in os.walk(private):
            candidates += [os.path.join(root, f) for f in sorted(files)
                           if re.fullmatch(r"q(t\w+-)?config_p\.h", f)]
        for header in candidates:
            if not os.path.isfile(header):
                fail(f"no {header}: is {qt_include} the toolkit's include folder?")
            for name, value in re.findall(r"#define QT_FEATURE_(\w+) (-?1)", read(header)):
                found[f"{module}:{name}"] = value == "1"
    return found


def attributions(folder):
    """Every entry of the source's qt_attribution.json files, with its folder."""
    entries = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        if "qt_attribution.json" in files:
            data = json.loads(read(os.path.join(root, "qt_attribution.json")), strict=False)
            for entry in data if isinstance(data, list) else [data]:
                entry["_folder"] = os.path.relpath(root, folder)
                entries.append(entry)
    if not entries:
        fail(f"no qt_attribution.json in {folder}")
    return entries


def built_in(entries, toolkit):
    """The entries the toolkit builds in, sorted by Id; fails on an unknown Id."""
    chosen = []
    unknown = sorted(e["Id"] for e in entries if e["Id"] not in BUILT_IN)
    if unknown:
        fail("Qt's source has attribution entries that notices.py does not know: "
             f"{', '.join(unknown)}; add each to BUILT_IN with the features that build it in")
    for entry in entries:
        condition = BUILT_IN[entry["Id"]]
        if isinstance(condition, str):
            continue
        for feature in condition:
            name = feature.lstrip("!")
            if name not in toolkit:
                fail(f"the toolkit's config headers have no feature {name} ({entry['Id']})")
            if toolkit[name] == feature.startswith("!"):
                break
        else:
            chosen.append(entry)
    return sorted(chosen, key=lambda e: e["Id"])


def licence_files(entry):
    return entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])


def qt_component(entry, root, source):
    folder = os.path.join(root, entry["_folder"])
    copyright_text = entry.get("Copyright", "")
    if entry.get("CopyrightFile"):
        copyright_text = read(os.path.join(folder, entry["CopyrightFile"]))
    texts = []
    for named in licence_files(entry):
        path = os.path.normpath(os.path.join(folder, named))
        if not os.path.isfile(path):
            fail(f"{entry['Id']}: its licence file {named} is not in {folder}")
        texts.append(read(path))
    if not texts and entry.get("License") != "Public Domain":
        fail(f"{entry['Id']}: no licence file and not in the public domain")
    name = "Qt-bundled-" + re.sub(r"[^A-Za-z0-9.+-]", "-", entry["Id"]) + ".txt"
    body = f"{entry.get('Name', entry['Id'])}, as bundled in Qt's source ({entry['_folder']})\n\n"
    body += copyright_text.strip() + "\n"
    for text in texts:
        body += "\n" + "-" * 72 + "\n\n" + text.strip() + "\n"
    if not texts:
        body += f"\n{entry['License']}\n"
    return {
        "name": entry.get("Name", entry["Id"]),
        "id": entry["Id"],
        "version": str(entry.get("Version", "")),
        "licence": entry.get("LicenseId") or entry.get("License", ""),
        "copyright": " ".join(copyright_text.split()),
        "homepage": entry.get("Homepage", ""),
        "in": "Qt",
        "file": name,
        "from": f"{source}, {entry['_folder']}/qt_attribution.json",
        "_text": body,
    }


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()


def debian_package_of(path):
    owner = run("dpkg", "-S", os.path.realpath(path))
    return owner.split(":")[0].split(",")[0].strip()


def debian_version(package):
    return run("dpkg-query", "-W", "-f=${Version}", package)


def debian_copyright(package):
    path = f"/usr/share/doc/{package}/copyright"
    if not os.path.isfile(path):
        fail(f"no {path} (Debian package {package})")
    return read(path)


def first_copyright(text, licence=None, files="*"):
    """The Copyright field of the first paragraph of a machine-readable Debian
    copyright file whose Files are files (and whose License starts with
    licence); empty when the file is not in that format."""
    for paragraph in text.split("\n\n"):
        if not re.search(rf"^Files:\s*{re.escape(files)}\s*$", paragraph, re.M):
            continue
        if licence and not re.search(rf"^License:\s*{re.escape(licence)}", paragraph, re.M):
            continue
        match = re.search(r"^Copyright:(.*(?:\n[ \t].*)*)", paragraph, re.M)
        if match:
            return " ".join(match.group(1).split())
    return ""


# The MinGW runtime's licences by the package that ships each DLL: the texts
# are Debian's copyright files; the SPDX expressions are what those files say
# for the runtime libraries, and each must be found in its file, so that a
# change of licence there fails the step rather than ship a wrong expression.
RUNTIME_LICENCES = {
    "libstdc++-6.dll": ("GPL-3.0-or-later WITH GCC-exception-3.1", "GCC RUNTIME LIBRARY EXCEPTION", "*"),
    "libgcc_s_seh-1.dll": ("GPL-3.0-or-later WITH GCC-exception-3.1", "GCC RUNTIME LIBRARY EXCEPTION", "*"),
    "libwinpthread-1.dll": ("MIT AND BSD-3-Clause", "Files: mingw-w64-libraries/winpthreads/*",
                            "mingw-w64-libraries/winpthreads/*"),
}


def gather(arguments):
    root = arguments.attributions
    with open(os.path.join(root, ".complete"), encoding="utf-8") as f:
        source = "qt_attribution.json of Debian's source package " + f.read().strip()
    toolkit = features(arguments.qt_include)
    components = [qt_component(e, root, source) for e in built_in(attributions(root), toolkit)]

    qt_copyright = first_copyright(debian_copyright("libqt6core6t64" if os.path.isdir(
        "/usr/share/doc/libqt6core6t64") else "libqt6core6"))
    components.append({
        "name": "Qt", "id": "qt", "version": arguments.qt_version,
        "licence": "LGPL-3.0-only", "copyright": qt_copyright,
        "homepage": "https://www.qt.io/", "in": "",
        "file": "Qt-LGPL-3.0.txt, Qt-GPL-3.0.txt, Qt-SOURCE.txt",
        "from": "Debian's copyright file of Qt Core; Debian's common licences",
    })

    runtime_texts = {}
    for dll in arguments.runtime:
        base = os.path.basename(dll)
        if base not in RUNTIME_LICENCES:
            fail(f"no licence known for the runtime library {base}")
        package = debian_package_of(dll)
        text = debian_copyright(package)
        licence, evidence, files = RUNTIME_LICENCES[base]
        if evidence.lower() not in text.lower():
            fail(f"Debian's copyright of {package} does not mention {evidence!r}: "
                 f"check the licence of {base} ({licence})")
        name = f"MinGW-{package}.txt"
        runtime_texts[name] = text
        components.append({
            "name": base, "id": base, "version": debian_version(package),
            "licence": licence, "copyright": first_copyright(text, files=files),
            "homepage": "https://www.mingw-w64.org/" if "winpthread" in base else "https://gcc.gnu.org/",
            "in": "", "file": name,
            "from": f"Debian's copyright file of {package} (/usr/share/doc/{package}/copyright)",
        })

    face = arguments.face_package
    face_text = debian_copyright(face)
    components.append({
        "name": "Lateef", "id": "lateef", "version": debian_version(face).split("-")[0],
        "licence": "OFL-1.1", "copyright": first_copyright(face_text, "OFL-1.1"),
        "homepage": "https://software.sil.org/lateef/", "in": "Qelvaran.exe",
        "file": "Lateef-OFL.txt",
        "from": f"Debian's copyright file of {face} (/usr/share/doc/{face}/copyright)",
    })
    components.sort(key=lambda c: (c["in"] != "", c["name"].lower(), c["id"]))
    for component in components:
        component["spdx"] = is_spdx_expression(component["licence"])

    os.makedirs(arguments.output, exist_ok=True)
    for component in components:
        if "_text" in component:
            write(os.path.join(arguments.output, component["file"]), component.pop("_text"))
    for name, text in sorted(runtime_texts.items()):
        write(os.path.join(arguments.output, name), text)
    write(os.path.join(arguments.output, INDEX), index(components, arguments.product))
    write(arguments.components, json.dumps(cyclonedx(components), indent=2, sort_keys=True,
                                           ensure_ascii=False) + "\n")


def cyclonedx(components):
    """The components as CycloneDX component objects, for the bill of
    materials to take as they are (cmake/Bom.cmake): Qt with its bundled code
    inside it, the runtime libraries and the face beside it."""
    def component(c):
        licence = ({"expression": c["licence"]} if c["spdx"]
                   else {"license": {"name": c["licence"] or "unknown"}})
        made = {"type": "data" if c["id"] == "lateef" else "library",
                "bom-ref": "component:" + c["id"], "name": c["name"], "licenses": [licence],
                "properties": [{"name": "qelvaran:notices", "value": "licenses/" + f}
                               for f in c["file"].split(", ")]
                + [{"name": "qelvaran:taken-from", "value": c["from"]}]}
        if c["version"]:
            made["version"] = c["version"]
        if c["copyright"]:
            made["copyright"] = c["copyright"]
        if c["homepage"].startswith(("http://", "https://")):
            made["externalReferences"] = [{"type": "website", "url": c["homepage"]}]
        return made
    top = [component(c) for c in components if c["in"] != "Qt"]
    for made in top:
        if made["bom-ref"] == "component:qt":
            made["components"] = [component(c) for c in components if c["in"] == "Qt"]
    return top


def is_spdx_expression(licence):
    """Whether the licence reads as an SPDX expression (identifiers joined by
    AND, OR, WITH): "FTL OR GPL-2.0" does, "FTL or GPL-2.0", "ICC License" and
    "Public Domain" do not, and are named in the bill of materials instead. The
    validator checks each identifier against SPDX's list."""
    tokens = re.findall(r"[()]|[^\s()]+", licence)
    words = [t for t in tokens if t not in "()"]
    if not words or len(words) % 2 == 0:
        return False
    return all((t in ("AND", "OR", "WITH")) == (i % 2 == 1) and re.fullmatch(r"[A-Za-z0-9.+-]+", t)
               for i, t in enumerate(words))


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


FIELDS = (("Component", "name"), ("Version", "version"), ("Licence", "licence"),
          ("Copyright", "copyright"), ("Homepage", "homepage"), ("Part of", "in"),
          ("Texts", "file"), ("Taken from", "from"))


def index(components, product):
    text = (f"Third-party notices of {product} for Windows\n\n"
            "Besides its own code (Qelvaran-MIT.txt), the program carries the components\n"
            "below: built into it, into the Qt libraries beside it, or shipped beside it.\n"
            "Each one's licence and copyright texts are in the file of this folder that\n"
            "its entry names.\n")
    for component in components:
        text += "\n"
        for label, key in FIELDS:
            if component.get(key):
                text += f"{label}: {component[key]}\n"
    return text


def read_index(path):
    if not os.path.isfile(path):
        fail(f"no {path}")
    entries = []
    for paragraph in read(path).split("\n\n")[1:]:
        fields = dict(line.split(": ", 1) for line in paragraph.strip().splitlines() if ": " in line)
        entries.append(fields)
    return entries


def check(arguments):
    toolkit = features(arguments.qt_include)
    required = built_in(attributions(arguments.attributions), toolkit)
    entries = read_index(os.path.join(arguments.licenses, INDEX))
    faults = []
    for entry in required:
        name = entry.get("Name", entry["Id"])
        listed = [e for e in entries if e.get("Component") == name and e.get("Part of") == "Qt"]
        if not listed:
            faults.append(f"{name} ({entry['Id']}) is built into the toolkit and has no entry in {INDEX}")
            continue
        path = os.path.join(arguments.licenses, listed[0].get("Texts", ""))
        if not os.path.isfile(path):
            faults.append(f"{name}: its texts {listed[0].get('Texts')} are not in {arguments.licenses}")
            continue
        text = read(path)
        folder = os.path.join(arguments.attributions, entry["_folder"])
        for named in licence_files(entry):
            licence = read(os.path.normpath(os.path.join(folder, named))).strip()
            if licence not in text:
                faults.append(f"{name}: {listed[0]['Texts']} lacks the licence text {named}")
    for dll in arguments.runtime or []:
        if not any(e.get("Component") == dll for e in entries):
            faults.append(f"the runtime library {dll} has no entry in {INDEX}")
    for entry in entries:
        for named in entry.get("Texts", "").split(", "):
            if named and not os.path.isfile(os.path.join(arguments.licenses, named)):
                faults.append(f"{entry.get('Component')}: {named} is not in {arguments.licenses}")
    if faults:
        fail("\n  " + "\n  ".join(faults))
    print(f"notices: {len(required)} bundled components of Qt and every other entry of "
          f"{INDEX} have their texts in {arguments.licenses}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("action", choices=("gather", "check"))
    parser.add_argument("--attributions", required=True)
    parser.add_argument("--qt-include", required=True)
    parser.add_argument("--qt-version")
    parser.add_argument("--product", default="Qelvaran")
    parser.add_argument("--face-package")
    parser.add_argument("--runtime", nargs="*")
    parser.add_argument("--output")
    parser.add_argument("--components")
    parser.add_argument("--licenses")
    arguments = parser.parse_args()
    (gather if arguments.action == "gather" else check)(arguments)


if __name__ == "__main__":
    main()
