#!/usr/bin/env bash
# The fonts the tests draw and measure with come from packages that scripts/setup installs: on
# a fresh machine with nothing else they are there. Each font the tests name must be found by
# fontconfig as itself (not a stand-in), in a file of a package setup lists.
set -euo pipefail
setup=$1
fonts=(
  'DejaVu Sans' 'DejaVu Sans:bold' 'DejaVu Serif' 'DejaVu Serif:italic' 'DejaVu Sans Mono'
  'Liberation Sans' 'Liberation Serif' 'Liberation Mono'
)
listed=$(sed -n '/^packages=(/,/^)/p' "$setup" | sed 's/#.*//')
failed=0
for font in "${fonts[@]}"; do
  family=${font%%:*}
  found=$(fc-match -f '%{family}\t%{file}\n' "$font")
  got=${found%%$'\t'*}
  file=${found#*$'\t'}
  if [[ ",$got," != *",$family,"* ]]; then
    echo "'$font' is not installed (fontconfig offers $got instead)"
    failed=1
    continue
  fi
  package=$(dpkg -S "$(readlink -f "$file")" 2>/dev/null | head -n 1 | cut -d: -f1)
  if [ -z "$package" ] || ! grep -qw -- "$package" <<<"$listed"; then
    echo "'$font' comes from ${package:-no package} ($file), which scripts/setup does not install"
    failed=1
  fi
done
[ $failed -eq 0 ] && echo "every font the tests use comes from a package scripts/setup installs"
exit $failed
