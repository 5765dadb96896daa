#!/bin/bash
# snmpd "pass" handler serving two small tables under .1.3.6.1.4.1.32473.999
# as real agents have them: table 1 has holes (rows missing in some
# columns), table 2 has only columns 1 and 10.
B=.1.3.6.1.4.1.32473.999
objects=(
  "$B.1.1.1.1 integer 1"   "$B.1.1.1.2 integer 2"   "$B.1.1.1.3 integer 3"
  "$B.1.1.2.1 string one"  "$B.1.1.2.3 string three"
  "$B.1.1.3.2 integer 20"  "$B.1.1.3.3 integer 30"
  "$B.2.1.1.1 integer 11"  "$B.2.1.1.2 integer 12"
  "$B.2.1.10.1 integer 101" "$B.2.1.10.2 integer 102"
)

# Prints -1, 0 or 1 as OID $1 sorts before, equal to or after OID $2.
compare() {
  local IFS=.
  local -a a=(${1#.}) b=(${2#.})
  local i
  for ((i = 0; i < ${#a[@]} && i < ${#b[@]}; i++)); do
    ((a[i] < b[i])) && { echo -1; return; }
    ((a[i] > b[i])) && { echo 1; return; }
  done
  ((${#a[@]} < ${#b[@]})) && { echo -1; return; }
  ((${#a[@]} > ${#b[@]})) && { echo 1; return; }
  echo 0
}

answer() {
  local -a o=($1)
  printf '%s\n%s\n%s\n' "${o[0]}" "${o[1]}" "${o[2]}"
}

case "$1" in
  -g)
    for obj in "${objects[@]}"; do
      [ "$(compare "${obj%% *}" "$2")" = 0 ] && { answer "$obj"; exit 0; }
    done ;;
  -n)
    for obj in "${objects[@]}"; do
      [ "$(compare "${obj%% *}" "$2")" = 1 ] && { answer "$obj"; exit 0; }
    done ;;
  -s)
    echo not-writable ;;
esac
