// SPDX-License-Identifier: MIT
// The page's JavaScript, as ESLint's recommended rules read it: no syntax
// error, no unused name. tests/lint.sh runs it from the source tree, so
// the files are named from there. sw.js is a template that the build
// fills in, not JavaScript until then: the browser tests run the built one.
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["web/sw.js"] },
  js.configs.recommended,
  {
    files: ["web/**/*.js"],
    languageOptions: { sourceType: "module", globals: globals.browser },
  },
  {
    // The page's first script, a classic one, before the modules.
    files: ["web/strona.js"],
    languageOptions: { sourceType: "script" },
  },
  {
    files: ["tests/web/**/*.mjs", "cmake/**/*.mjs"],
    languageOptions: { globals: globals.node },
  },
];
