#!/bin/sh
# Appends the configuration block written by the configblock tool ($1) to the freshly linked
# main menu program ($2). The solving programs take the first block marker within the last
# 18000 bytes of the file; zero bytes fill the part of that window before the block, so that
# no byte of the program itself (which holds the marker text too) lies in it, and the file is
# at least 18000 bytes long. Run once per link; the file must never be stripped afterwards.
set -eu
tool=$1
program=$2
window_bytes=18000
block_bytes=$("$tool" | wc -c)
head -c $((window_bytes - block_bytes)) /dev/zero >> "$program"
"$tool" >> "$program"
