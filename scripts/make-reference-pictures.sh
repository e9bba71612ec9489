#!/bin/sh
# Draws the pictures of tags and family members once; the PNGs are committed under
# resources/pictures/ and compiled into the program. Each picture is drawn at 128 pixels from
# a few drawing primitives and scaled down, which gives smooth edges at the 16-pixel list size
# and the 32-pixel size of the editors' picture lists. Needs ImageMagick (convert).
#   sh scripts/make-reference-pictures.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
tags="$root/resources/pictures/tags"
family="$root/resources/pictures/family"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$tags" "$family"

# draw <folder> <name>: the drawing primitives come on standard input.
draw() {
    convert -size 128x128 xc:none -draw "$(cat)" "$work/picture.png"
    convert "$work/picture.png" -filter Lanczos -resize 16x16 "$1/$2-16.png"
    convert "$work/picture.png" -filter Lanczos -resize 32x32 "$1/$2-32.png"
}

# Tags: a label with a punched hole, in the five colours of the default tags
# (black, blue, green, red, yellow).
i=0
for colour in '#303030' '#1E63D6' '#1E9E3A' '#D62828' '#F2C200'; do
    draw "$tags" "tag$i" <<MVG
stroke '#202020' stroke-width 6 fill '$colour'
polygon 8,64 40,20 120,20 120,108 40,108
stroke-width 4 fill white
circle 40,64 40,52
MVG
    i=$((i + 1))
done

# Family members: one face, told apart by hair and what each wears.
face='stroke #5A3A20 stroke-width 5 fill #F6CFA5
circle 64,68 64,18
stroke none fill #2A1A10
circle 46,64 46,57
circle 82,64 82,57
stroke #7A2A1A stroke-width 5 fill none
arc 42,70 86,100 20,160'

# A man: short dark hair.
draw "$family" face0 <<MVG
$face
stroke none fill #4A2C16
ellipse 64,34 44,18 180,360
MVG
# A woman: long hair falling behind the face, a fringe in front.
draw "$family" face1 <<MVG
stroke none fill #7A3E12
roundrectangle 4,20 124,100 30,30
$face
stroke none fill #7A3E12
ellipse 64,34 46,20 180,360
MVG
# A boy: a blue cap with its peak.
draw "$family" face2 <<MVG
$face
stroke none fill #1E63D6
ellipse 64,36 46,26 180,360
rectangle 14,32 100,42
MVG
# A girl: two pigtails with red bows.
draw "$family" face3 <<MVG
stroke none fill #3A2210
circle 16,58 16,38
circle 112,58 112,38
$face
stroke none fill #3A2210
ellipse 64,32 44,16 180,360
fill #D62828
circle 22,36 22,28
circle 106,36 106,28
MVG
# A baby: one curl of hair and pink cheeks.
draw "$family" face4 <<MVG
$face
stroke #4A2C16 stroke-width 6 fill none
arc 54,10 78,34 90,360
stroke none fill #F49AA0
circle 34,84 34,76
circle 94,84 94,76
MVG
# A grandparent: grey hair at the sides and round glasses.
draw "$family" face5 <<MVG
stroke none fill #8E8E8E
circle 20,50 20,26
circle 108,50 108,26
$face
stroke #303030 stroke-width 4 fill none
circle 46,64 46,50
circle 82,64 82,50
line 60,64 68,64
MVG
