#!/usr/bin/env bash
# Installs what is missing, builds everything in build-test/ with warnings as
# errors and runs every check: the CTest suite, the formatting of changed C++
# files, clang-tidy on the core and a short fuzzing session.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD

if ! bash scripts/setup.sh test; then
    echo "test.sh: FAILED: the packages could not be installed."
    exit 1
fi

# The "test" preset of CMakePresets.json: tests, benchmarks, warnings as errors.
if ! cmake --preset test || ! cmake --build build-test -j"$(nproc)"; then
    echo "test.sh: FAILED: the build in build-test/ did not succeed."
    exit 1
fi

failed=()

# Serial on purpose: the system tests share one X display and one CUPS server.
# A test without a TIMEOUT of its own may not hang the run for more than 10 minutes.
echo "== ctest"
results=build-test/ctest-results.xml
rm -f "$results"
if ! ctest --test-dir build-test --output-on-failure --no-tests=error --timeout 600 \
    --output-junit "$root/$results"; then
    failed+=(ctest)
fi
bash scripts/stop-test-servers.sh

# A skipped test did not run: each one is named with what it said about why.
# Under CI (CI=true) a skip is a failure.
skipped=""
report_status=0
report=$(bash scripts/report-skips.sh "$results") || report_status=$?
if ((report_status == 1)); then
    echo "$report"
    skipped=${report%%$'\n'*}
    skipped=${skipped#*did not run: }
    if [[ ${CI:-} == true ]]; then
        echo "test.sh: under CI a skipped test is a failure."
        failed+=(skipped-tests)
    fi
elif ((report_status != 0)); then
    echo "$report"
    failed+=(ctest-results)
fi

# The C++ files to check: those changed since the branch left origin/main, or
# every tracked one when there is no such ref or nothing differs (main itself).
# Without git (an unpacked archive) every file on disk.
cxx_pathspec=('src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp'
    'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')
format_candidates() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        local base changed=""
        if git rev-parse -q --verify origin/main >/dev/null 2>&1 &&
            base=$(git merge-base HEAD origin/main 2>/dev/null); then
            changed=$(git diff --name-only --diff-filter=d "$base" -- "${cxx_pathspec[@]}" &&
                git ls-files --others --exclude-standard -- "${cxx_pathspec[@]}") || changed=""
        fi
        if [[ -z $changed ]]; then
            changed=$(git ls-files -- "${cxx_pathspec[@]}" 2>/dev/null) || changed=""
        fi
        if [[ -n $changed ]]; then
            printf '%s\n' "$changed"
            return
        fi
    fi
    find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -type f 2>/dev/null || true
}
format_files=()
while IFS= read -r f; do
    [[ -f $f ]] && format_files+=("$f")
done < <(format_candidates | sort -u)

echo "== clang-format (${#format_files[@]} files)"
if ((${#format_files[@]} > 0)) && ! clang-format --dry-run --Werror "${format_files[@]}"; then
    echo "test.sh: run 'clang-format -i' on the files above."
    failed+=(clang-format)
fi

# Only the core's own warnings count; the count of suppressed ones in Qt and
# the standard library is noise.
echo "== clang-tidy (src/core)"
core_sources=(src/core/*.cpp)
if [[ ! -e ${core_sources[0]} ]]; then
    echo "test.sh: no sources in src/core."
    failed+=(clang-tidy)
elif ! clang-tidy -p build-test --quiet \
    --checks='-*,bugprone-*,performance-*' \
    --warnings-as-errors='*' --header-filter="^$root/src/core/" "${core_sources[@]}" \
    2> >(grep -v 'warnings\? generated\.$' >&2); then
    failed+=(clang-tidy)
fi

if [[ -f scripts/fuzz.sh ]]; then
    echo "== fuzz"
    if ! bash scripts/fuzz.sh; then
        failed+=(fuzz)
    fi
else
    echo "== fuzz: scripts/fuzz.sh not present, skipped"
fi

if ((${#failed[@]} > 0)); then
    echo "test.sh: FAILED: ${failed[*]}"
    exit 1
fi
checks="ctest, clang-format, clang-tidy$([[ -f scripts/fuzz.sh ]] && echo ', fuzz')"
if [[ -n $skipped ]]; then
    echo "test.sh: NOT all checks ran: skipped $skipped (reasons above under '== skipped')."
    echo "test.sh: everything that ran passed ($checks)."
    exit 0
fi
echo "test.sh: all checks passed ($checks)."
