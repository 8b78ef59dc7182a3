#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

"""The bill of materials of this build's Debian package: it passes the check
(tests/packaging/check_bom.py: CycloneDX's published schema, and the package's
real contents both ways), names each dependency of the control data, and
SHA256SUMS beside the package holds the package's and the bill's checksums.
The check fails on fixtures made from the bill: a file of the package left
out, an entry naming a file the package lacks, a file's checksum changed.

Environment: QELVARAN_SCHEMAS (the CycloneDX schemas), QELVARAN_PACKAGE_DIR
(the folder CPack made the package in).
"""

import glob
import hashlib
import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest

CHECK_BOM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_bom.py")
ENV = os.environ


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def field(deb, name):
    return subprocess.run(["dpkg-deb", "--field", deb, name], check=True,
                          capture_output=True, text=True).stdout.strip()


class DebianBillOfMaterials(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        debs = glob.glob(os.path.join(ENV["QELVARAN_PACKAGE_DIR"], "*.deb"))
        assert len(debs) == 1, f"not one package in {ENV['QELVARAN_PACKAGE_DIR']}: {debs}"
        cls.deb = debs[0]
        cls.bom_path = cls.deb[:-len(".deb")] + ".cdx.json"
        package = field(cls.deb, "Package")
        cls.inside = f"usr/share/doc/{package}/{package}.cdx.json"
        with open(cls.bom_path, encoding="utf-8") as f:
            cls.bom = json.load(f)

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def check(self, bom_path):
        result = subprocess.run(
            ["/usr/bin/python3", CHECK_BOM, "--schemas", ENV["QELVARAN_SCHEMAS"],
             "--bom", bom_path, "--package", self.deb, "--inside", self.inside],
            capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr

    def fixture(self, change):
        bom = json.loads(json.dumps(self.bom))
        change(bom)
        path = os.path.join(self.folder, "fixture.cdx.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(bom, f)
        return path

    def test_shipped_bill_passes(self):
        status, output = self.check(self.bom_path)
        self.assertEqual(status, 0, output)

    def test_dependencies_are_the_control_data(self):
        relations = [r.strip() for r in field(self.deb, "Depends").split(",")]
        listed = {c["name"]: c for c in self.bom["components"] if c["bom-ref"].startswith("deb:")}
        self.assertEqual(sorted(listed), sorted(re.match(r"[^ :(]+", r)[0] for r in relations))
        for relation in relations:
            component = listed[re.match(r"[^ :(]+", relation)[0]]
            self.assertIn({"name": "qelvaran:debian-depends", "value": relation},
                          component["properties"])
            name = component["name"].replace("+", "%2B")
            self.assertRegex(component["purl"], rf"^pkg:deb/debian/{re.escape(name)}(\?arch=[a-z0-9]+)?$")
        depends_on = self.bom["dependencies"][0]["dependsOn"]
        self.assertEqual(sorted(depends_on), sorted(["component:lateef"] + [f"deb:{n}" for n in listed]))

    def test_release_checksums(self):
        with open(os.path.join(os.path.dirname(self.deb), "SHA256SUMS"), encoding="utf-8") as f:
            lines = f.read().splitlines()
        # In the order of the files' names, whatever their checksums.
        files = sorted((self.deb, self.bom_path), key=os.path.basename)
        self.assertEqual(lines, [f"{sha256(p)}  {os.path.basename(p)}" for p in files])

    def test_faults_fail(self):
        package = field(self.deb, "Package")
        program = f"usr/bin/{package}"
        copyright = f"usr/share/doc/{package}/copyright"

        def without(path):
            return lambda bom: bom["components"].remove(
                next(c for c in bom["components"] if c.get("name") == path and c["type"] == "file"))

        def with_missing(bom):
            bom["components"].append({"type": "file", "bom-ref": "file:usr/lib/missing.so",
                                      "name": "usr/lib/missing.so",
                                      "hashes": [{"alg": "SHA-256", "content": "0" * 64}]})

        def with_changed_checksum(bom):
            next(c for c in bom["components"] if c.get("name") == program)["hashes"][0]["content"] = "0" * 64

        for name, change, expected in (
                ("program left out", without(program),
                 f"{program} is in the package and not in the bill of materials"),
                ("copyright left out", without(copyright),
                 f"{copyright} is in the package and not in the bill of materials"),
                ("entry without its file", with_missing,
                 "usr/lib/missing.so is in the bill of materials and not in the package"),
                ("checksum changed", with_changed_checksum, f"{program} has SHA-256 ")):
            with self.subTest(name):
                status, output = self.check(self.fixture(change))
                self.assertNotEqual(status, 0, output)
                self.assertIn(expected, output)


if __name__ == "__main__":
    unittest.main()
