#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

"""Checks a package's bill of materials: valid against CycloneDX's published
schema (bom-1.6, with the SPDX and JSF schemas it refers to, read from the
folder given, never from the network), every SPDX licence identifier known to
SPDX's list, and the package's real contents, unpacked, the same as the files
the bill lists, both ways: every file in the package is listed with its
SHA-256, and nothing listed is missing. The bill inside the package (INSIDE,
its path in the program's folder) is the same bytes as the one checked, and
is the one file it does not list.

  check_bom.py --schemas DIR --bom FILE [--package PACKAGE --inside PATH]...

A package is a .deb (its files from /), an .msi or a .zip (its files from the
program's folder, the one top folder each holds).
"""

import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile

BASE = "http://cyclonedx.org/schema/"


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def validate(bom, schemas):
    """The schema's faults with the document, as messages; local references
    only. jsonschema 4.10 (Debian 12) resolves them through RefResolver,
    4.18 and later (Debian 13) through a referencing registry."""
    import jsonschema
    documents = {}
    for name in os.listdir(schemas):
        if name.endswith(".schema.json"):
            documents[BASE + name] = load(os.path.join(schemas, name))
    schema = documents[BASE + "bom-1.6.SNAPSHOT.schema.json"]
    # The published schema names itself by its canonical address; its
    # references are relative to that.
    schema = dict(schema, **{"$id": BASE + "bom-1.6.SNAPSHOT.schema.json"})
    validator_class = jsonschema.Draft7Validator
    try:
        import referencing
        import referencing.jsonschema
        registry = referencing.Registry().with_resources(
            (uri, referencing.jsonschema.DRAFT7.create_resource(document))
            for uri, document in documents.items())
        validator = validator_class(schema, registry=registry)
    except ImportError:
        resolver = jsonschema.RefResolver(BASE + "bom-1.6.SNAPSHOT.schema.json", schema,
                                          store=documents)
        validator = validator_class(schema, resolver=resolver)
    faults = []
    for error in sorted(validator.iter_errors(bom), key=lambda e: list(e.path)):
        where = "/".join(str(p) for p in error.path)
        faults.append(f"schema: at /{where}: {error.message[:300]}")
    return faults, set(documents[BASE + "spdx.SNAPSHOT.schema.json"]["enum"])


def components(items):
    for item in items:
        yield item
        yield from components(item.get("components", []))


def licence_faults(bom, known):
    faults = []
    for component in components(bom.get("components", [])):
        for licence in component.get("licenses", []):
            expression = licence.get("expression")
            if expression is None:
                continue
            for word in re.findall(r"[^\s()]+", expression):
                if word not in ("AND", "OR", "WITH") and word.rstrip("+") not in known:
                    faults.append(f"{component['name']}: {word} in \"{expression}\" "
                                  "is not an SPDX identifier")
    return faults


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def unpack(package, folder):
    """Unpacks the package; returns the folder its listed paths start from."""
    if package.endswith(".deb"):
        subprocess.run(["dpkg-deb", "-x", package, folder], check=True)
        return folder
    if package.endswith(".msi"):
        subprocess.run(["msiextract", "-C", folder, package], check=True,
                       stdout=subprocess.DEVNULL)
    elif package.endswith(".zip"):
        subprocess.run(["unzip", "-q", package, "-d", folder], check=True)
    else:
        sys.exit(f"check_bom: {package}: not a .deb, .msi or .zip")
    top = os.listdir(folder)
    if len(top) != 1:
        sys.exit(f"check_bom: {package} holds {top}, not one folder of the program")
    return os.path.join(folder, top[0])


def content_faults(bom_path, bom, package, inside):
    listed = {}
    for component in bom.get("components", []):
        if component.get("type") == "file":
            hashes = {h["alg"]: h["content"] for h in component.get("hashes", [])}
            listed[component["name"]] = hashes.get("SHA-256")
    faults = []
    name = os.path.basename(package)
    with tempfile.TemporaryDirectory() as folder:
        root = unpack(package, folder)
        found = {}
        for base, _, files in os.walk(root):
            for file in files:
                path = os.path.join(base, file)
                found[os.path.relpath(path, root)] = sha256(path)
        if inside not in found:
            faults.append(f"{name}: the bill of materials is not inside, as {inside}")
        elif found.pop(inside) != sha256(bom_path):
            faults.append(f"{name}: {inside} is not the bill of materials checked")
    for path in sorted(set(found) - set(listed)):
        faults.append(f"{name}: {path} is in the package and not in the bill of materials")
    for path in sorted(set(listed) - set(found)):
        faults.append(f"{name}: {path} is in the bill of materials and not in the package")
    for path in sorted(set(found) & set(listed)):
        if found[path] != listed[path]:
            faults.append(f"{name}: {path} has SHA-256 {found[path]}, the bill says {listed[path]}")
    return faults, len(found)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--schemas", required=True)
    parser.add_argument("--bom", required=True)
    parser.add_argument("--package", action="append", default=[])
    parser.add_argument("--inside", action="append", default=[])
    arguments = parser.parse_args()
    if len(arguments.package) != len(arguments.inside):
        sys.exit("check_bom: each --package needs its --inside")
    try:
        bom = load(arguments.bom)
    except ValueError as error:
        sys.exit(f"check_bom: {arguments.bom} is not JSON: {error}")
    faults, known = validate(bom, arguments.schemas)
    faults += licence_faults(bom, known)
    said = []
    for package, inside in zip(arguments.package, arguments.inside):
        more, count = content_faults(arguments.bom, bom, package, inside)
        faults += more
        said.append(f"{os.path.basename(package)} ({count} files besides the bill)")
    if faults:
        sys.exit(f"check_bom: {arguments.bom}:\n  " + "\n  ".join(faults))
    print(f"check_bom: {os.path.basename(arguments.bom)} is valid CycloneDX 1.6"
          + (f" and lists exactly the files of {', '.join(said)}" if said else ""))


if __name__ == "__main__":
    main()
