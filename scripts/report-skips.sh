#!/usr/bin/env bash
# Names every test that CTest skipped, with the last lines it printed (its
# reason), from the JUnit file of a `ctest --output-junit FILE` run. A skipped
# test did not run, so this exits 1 when there is one, 0 when every test ran,
# and 2 when the file cannot be read.
#
# usage: report-skips.sh JUNIT_FILE
set -euo pipefail

python3 - "$1" <<'END'
import sys
import xml.etree.ElementTree as tree

try:
    cases = list(tree.parse(sys.argv[1]).getroot().iter("testcase"))
except (OSError, tree.ParseError) as error:
    print(f"report-skips.sh: cannot read {sys.argv[1]}: {error}")
    sys.exit(2)
skipped = []
for case in cases:
    if case.find("skipped") is not None:
        said = (case.findtext("system-out") or "").strip().splitlines()
        skipped.append((case.get("name"), said[-4:] or ["(it gave no reason)"]))
if skipped:
    print(f"== skipped: {len(skipped)} test(s) did not run: "
          + ", ".join(name for name, _ in skipped))
    for name, said in skipped:
        print(f"   {name}:")
        for line in said:
            print(f"      {line}")
sys.exit(1 if skipped else 0)
END
