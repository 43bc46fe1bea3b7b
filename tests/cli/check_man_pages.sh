#!/bin/sh
# Each manual page, in English and in every language Tavirn speaks, is read
# by groff without a warning and names every option --help does; and the
# page the build wrote, which the package installs, is that page exactly.
#
#   check_man_pages.sh MAKE_MAN_PAGE PAGES_DIR LANGUAGE...
make_man_page=$1
pages_dir=$2
shift 2
status=0
for language in "" "$@"; do
  page=$("$make_man_page" $language) || { echo "no manual page for '$language'"; exit 1; }
  warnings=$(printf '%s\n' "$page" | groff -man -Tutf8 -ww -z 2>&1)
  if [ -n "$warnings" ]; then
    echo "groff warns of the page '$language': $warnings"
    status=1
  fi
  text=$(printf '%s\n' "$page" | sed 's/\\-/-/g')
  for option in --show --json --set --update-lab --update-rival --patch --force --help --version; do
    printf '%s\n' "$text" | grep -q -- "$option" ||
      { echo "the page '$language' lacks $option"; status=1; }
  done
  built="$pages_dir/tavirn${language:+.$language}.1.gz"
  if [ "$(gzip -dc "$built")" != "$page" ]; then
    echo "the page the build wrote, $built, is not the page '$language'"
    status=1
  fi
done
exit $status
