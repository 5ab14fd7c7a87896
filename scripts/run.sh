#!/usr/bin/env bash
set -euo pipefail
echo "The Menu Editor is not built yet; run 'bash scripts/test.sh' for the test suite."
