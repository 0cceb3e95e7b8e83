# SPDX-License-Identifier: MIT
"""The page's table of code page 852 letters, against Python's own codec."""

import json
import os
import re
import unittest

TERMINAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "terminal.js")


class TablicaCp852(unittest.TestCase):
    def test_tablica_strony_to_kodek_cp852(self):
        with open(TERMINAL, encoding="utf-8") as plik:
            zrodlo = plik.read()
        kawalki = re.search(r"const CP852 =\s*((?:\"[^\"]*\"\s*\+?\s*)+);", zrodlo).group(1)
        tablica = "".join(json.loads(kawalek) for kawalek in re.findall(r"\"[^\"]*\"", kawalki))
        self.assertEqual(tablica, bytes(range(0x80, 0x100)).decode("cp852"))


if __name__ == "__main__":
    unittest.main()
