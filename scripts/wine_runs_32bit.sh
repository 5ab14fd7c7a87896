#!/usr/bin/env bash
# Exits 0 when Wine's 32-bit loader starts on this machine. Some kernels are
# built without 32-bit support: there the loader installed with wine32 fails
# with "Exec format error", and only 64-bit Windows programs run, under
# wine64.
/usr/lib/wine/wine --version >/dev/null 2>&1
