# SPDX-License-Identifier: MIT
# Loaded by Orca 43 at start-up from its prefs dir (orca -u DIR). Appends, line-buffered,
# every string Orca hands to its speech server, plus speech.stop() calls (the thing
# that really cuts speech off; Orca 43's speech-dispatcher backend ignores "interrupt"),
# to $ORCA_TRANSCRIPT as: epoch<TAB>kind<TAB>text
import os, time
from orca import speech as _sp
_f = open(os.environ.get("ORCA_TRANSCRIPT", "/tmp/orca-transcript.tsv"), "a", buffering=1)
def _log(kind, text=""):
    _f.write("%.3f\t%s\t%s\n" % (time.time(), kind, str(text).replace("\n", " ")))
_o_speak, _o_key, _o_char, _o_stop = _sp._speak, _sp.speakKeyEvent, _sp.speakCharacter, _sp.stop
def _speak(text, acss, interrupt):
    if not _sp.settings.silenceSpeech:
        _log("speak", text)
    return _o_speak(text, acss, interrupt)
def speakKeyEvent(event, acss=None):
    _log("key", event.getKeyName() if hasattr(event, "getKeyName") else event)
    return _o_key(event, acss)
def speakCharacter(character, acss=None):
    _log("char", character)
    return _o_char(character, acss)
def stop():
    _log("stop")
    return _o_stop()
_sp._speak, _sp.speakKeyEvent, _sp.speakCharacter, _sp.stop = _speak, speakKeyEvent, speakCharacter, stop
_log("tap", "orca-customizations loaded")
