# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUT: the source texts of the translation file TS, one a line (UTF-8, a line break inside a
# text written \n), for the window to find in the texts it shows: the patterns with %1..%9, and
# the texts a screen reader is told without their access key's "&" and their blanks.
file(READ ${TS} ts)
# A list of CMake splits at semicolons: they are kept out of its way while the texts are taken.
string(REPLACE ";" "@SEMICOLON@" ts "${ts}")
string(REGEX MATCHALL "<source>[^<]*</source>" sources "${ts}")
set(out "")
foreach(s IN LISTS sources)
  string(REGEX REPLACE "^<source>(.*)</source>$" "\\1" s "${s}")
  string(REPLACE "@SEMICOLON@" ";" s "${s}")
  string(REPLACE "\n" "\\n" s "${s}")
  string(REPLACE "&lt;" "<" s "${s}")
  string(REPLACE "&gt;" ">" s "${s}")
  string(REPLACE "&quot;" "\"" s "${s}")
  string(REPLACE "&apos;" "'" s "${s}")
  string(REPLACE "&amp;" "&" s "${s}")
  string(APPEND out "${s}\n")
endforeach()
file(WRITE ${OUT} "${out}")
