# SPDX-License-Identifier: MIT
"""kolbrat.exe as Windows and Explorer read it: one file that needs only
Windows' own DLLs, no debug sections, no link time stamp, the version
resource, the game's icon and the manifest. KOLBRAT is the exe's path."""

import os
import unittest
import xml.etree.ElementTree as ET

import pefile

# The project's version, as the build gives it.
PROJEKT = os.environ["KOLBRAT_WERSJA"]

SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # Windows 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # Windows 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # Windows 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # Windows 10 and 11
}


def zasob(pe, rodzaj):
    """The data of each resource of the kind, by its id."""
    for typ in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if typ.id == rodzaj:
            for wpis in typ.directory.entries:
                for jezyk in wpis.directory.entries:
                    dane = jezyk.data.struct
                    yield wpis.id, pe.get_data(dane.OffsetToData, dane.Size)


class Exe(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(os.environ["KOLBRAT"])

    def test_sam_plik_z_windows_od_wersji_6(self):
        pe = self.pe
        self.assertEqual(sorted(wpis.dll.decode().lower() for wpis in pe.DIRECTORY_ENTRY_IMPORT),
                         ["kernel32.dll", "msvcrt.dll"])
        self.assertEqual([s.Name.rstrip(b"\0") for s in pe.sections if s.Name.startswith(b".debug")], [])
        self.assertEqual(pe.FILE_HEADER.TimeDateStamp, 0)
        naglowek = pe.OPTIONAL_HEADER
        self.assertEqual(naglowek.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_CUI"])
        self.assertEqual((naglowek.MajorSubsystemVersion, naglowek.MinorSubsystemVersion), (6, 0))
        self.assertEqual((naglowek.MajorOperatingSystemVersion, naglowek.MinorOperatingSystemVersion), (6, 0))

    def test_wersja_w_wlasciwosciach_pliku(self):
        pe = self.pe
        napisy = {}
        for informacja in pe.FileInfo[0]:
            if informacja.Key == b"StringFileInfo":
                for tabela in informacja.StringTable:
                    napisy.update({k.decode(): v.decode() for k, v in tabela.entries.items()})
        self.assertEqual(napisy, {
            "CompanyName": "The Kolbrat developers",
            "FileDescription": "Kolbrat: gra w zgadywanie liczb",
            "FileVersion": PROJEKT,
            "InternalName": "kolbrat",
            "LegalCopyright": "Copyright (c) 2026 The Kolbrat developers",
            "OriginalFilename": "kolbrat.exe",
            "ProductName": "Kolbrat",
            "ProductVersion": PROJEKT,
        })
        stale = pe.VS_FIXEDFILEINFO[0]
        glowna, poboczna = (int(czesc) for czesc in PROJEKT.split(".")[:2])
        self.assertEqual((stale.FileVersionMS, stale.FileVersionLS), (glowna << 16 | poboczna, 0))
        self.assertEqual((stale.ProductVersionMS, stale.ProductVersionLS), (glowna << 16 | poboczna, 0))

    def test_zasoby_po_polsku(self):
        jezyki = {jezyk.id for typ in self.pe.DIRECTORY_ENTRY_RESOURCE.entries
                  for wpis in typ.directory.entries for jezyk in wpis.directory.entries}
        self.assertEqual(jezyki, {0x0415})

    def test_ikona_gry_w_kazdym_rozmiarze(self):
        (_, grupa), = zasob(self.pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"])
        ile = int.from_bytes(grupa[4:6], "little")
        # Each entry: width and height (0 for 256), ..., the image's id.
        boki = sorted(grupa[6 + 14 * i] or 256 for i in range(ile))
        self.assertEqual(boki, [16, 24, 32, 48, 256])
        obrazy = dict(zasob(self.pe, pefile.RESOURCE_TYPE["RT_ICON"]))
        self.assertEqual(len(obrazy), ile)
        self.assertTrue(any(obraz.startswith(b"\x89PNG") for obraz in obrazy.values()))

    def test_manifest_bez_podnoszenia_uprawnien_dla_windows_7_do_11(self):
        (identyfikator, dane), = zasob(self.pe, pefile.RESOURCE_TYPE["RT_MANIFEST"])
        self.assertEqual(identyfikator, 1)
        manifest = ET.fromstring(dane)
        poziom = manifest.find(".//{urn:schemas-microsoft-com:asm.v3}requestedExecutionLevel")
        self.assertEqual(poziom.get("level"), "asInvoker")
        systemy = {s.get("Id") for s in manifest.iter("{urn:schemas-microsoft-com:compatibility.v1}supportedOS")}
        self.assertEqual(systemy, SUPPORTED_OS)


if __name__ == "__main__":
    unittest.main()
