"""Runs Orca with its debug log written line by line: orca_logged.py LOG [ORCA OPTION...].

Orca logs every utterance before it would hand it to a speech server, but its log file is
block-buffered, and the last words spoken would stay in the buffer while a test waits for them.
"""
import builtins
import runpy
import sys

log = sys.argv[1]
_open = builtins.open


def _line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered
sys.argv = ["/usr/bin/orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
