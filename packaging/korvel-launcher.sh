#!/bin/sh
# The program reads its cable catalogue "Cables.csv" from the working directory.
# Start it where a catalogue is: the current directory if it has one, else the
# user's own catalogue, else the sample shipped with the package.
if [ -f ./Cables.csv ]; then
    :
elif [ -f "${XDG_DATA_HOME:-$HOME/.local/share}/korvel/Cables.csv" ]; then
    cd "${XDG_DATA_HOME:-$HOME/.local/share}/korvel" || exit 1
else
    cd @KORVEL_SHARE_DIR@ || exit 1
fi
exec @KORVEL_EXE_PATH@ "$@"
