#!/bin/sh
# Each manual page, in English and in every language Tavirn speaks, is read
# by groff without a warning and names every option --help does.
#
#   check_man_pages.sh MAKE_MAN_PAGE LANGUAGE...
make_man_page=$1
shift
status=0
for language in "" "$@"; do
  page=$("$make_man_page" $language) || { echo "no manual page for '$language'"; exit 1; }
  warnings=$(printf '%s\n' "$page" | groff -man -Tutf8 -ww -z 2>&1)
  if [ -n "$warnings" ]; then
    echo "groff warns of the page '$language': $warnings"
    status=1
  fi
  for option in --show --json --set --update-lab --update-rival --patch --force --help --version; do
    printf '%s\n' "$page" | sed 's/\\-/-/g' | grep -q -- "$option" ||
      { echo "the page '$language' lacks $option"; status=1; }
  done
done
exit $status
