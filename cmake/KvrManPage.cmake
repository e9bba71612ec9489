# Writes the manual page of kelvaro-cli from its --help, so that the page lists exactly the
# commands the installed program knows. Run as a script:
#   cmake -DCLI=path/to/kelvaro-cli -DVERSION=1.0.0.1 -DGZIP=/usr/bin/gzip -DOUTPUT=kelvaro-cli.1.gz -P KvrManPage.cmake
#
# The help's layout is read as it is printed: the "Usage:" line, a heading line ending in ":",
# two-column rows (left column and text parted by two or more spaces), paragraphs, and the
# "Exit status:" paragraph.
foreach(required CLI VERSION GZIP OUTPUT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "KvrManPage.cmake needs -D${required}=...")
    endif()
endforeach()

execute_process(COMMAND ${CLI} --help
    OUTPUT_VARIABLE help RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "${CLI} --help failed (${status}): ${errors}")
endif()

# CMake lists split on ";" and keep "[...]" together, and the help is full of brackets: both
# are swapped for markers while the text is handled line by line and put back at the end.
string(REPLACE ";" "<KVRSEMICOLON>" help "${help}")
string(REPLACE "[" "<KVROPEN>" help "${help}")
string(REPLACE "]" "<KVRCLOSE>" help "${help}")

# Text as roff reads it: a backslash is printed by \e, a minus of an option is \-, and a line
# that begins with a dot or an apostrophe would be taken as a request.
function(kvr_roff_text result text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The date honours SOURCE_DATE_EPOCH, so a rebuilt package carries the same page.
string(TIMESTAMP today "%Y-%m-%d" UTC)
set(page ".TH KELVARO\\-CLI 1 \"${today}\" \"Kelvaro ${VERSION}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\nkelvaro\\-cli \\- the Kelvaro household money manager on the command line\n")

string(REPLACE "\n" ";" lines "${help}")
set(section "")
set(in_paragraph FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "^Usage: ([^ ]+) +(.*)$")
        kvr_roff_text(name "${CMAKE_MATCH_1}")
        kvr_roff_text(arguments "${CMAKE_MATCH_2}")
        string(APPEND page ".SH SYNOPSIS\n.B ${name}\n${arguments}\n")
        string(APPEND page ".SH DESCRIPTION\n")
        string(APPEND page "kelvaro\\-cli works on the data folder of the Kelvaro program without a display, ")
        string(APPEND page "for scripts and checks. Dates are Solar Hijri unless a command says otherwise.\n")
        set(section "DESCRIPTION")
    elseif(line STREQUAL "")
        set(in_paragraph FALSE)
    elseif(line MATCHES "^([A-Z][A-Za-z ]*):$")
        string(TOUPPER "${CMAKE_MATCH_1}" heading)
        string(APPEND page ".SH ${heading}\n")
        set(section "${heading}")
        set(in_paragraph FALSE)
    elseif(line MATCHES "^  +([^ ]+)( [^ ].*[^ ])?   *([^ ].*)$")
        kvr_roff_text(name "${CMAKE_MATCH_1}")
        string(STRIP "${CMAKE_MATCH_2}" arguments)
        kvr_roff_text(arguments "${arguments}")
        kvr_roff_text(text "${CMAKE_MATCH_3}")
        if(arguments STREQUAL "")
            string(APPEND page ".TP\n.B ${name}\n${text}\n")
        else()
            string(APPEND page ".TP\n.BR ${name} \" ${arguments}\"\n${text}\n")
        endif()
        set(in_paragraph FALSE)
    elseif(line MATCHES "^Exit status: (.*)$")
        kvr_roff_text(text "${CMAKE_MATCH_1}")
        string(APPEND page ".SH \"EXIT STATUS\"\n${text}\n")
        set(section "EXIT STATUS")
        set(in_paragraph TRUE)
    else()
        string(STRIP "${line}" line)
        kvr_roff_text(text "${line}")
        if(NOT in_paragraph)
            string(APPEND page ".PP\n")
        endif()
        string(APPEND page "${text}\n")
        set(in_paragraph TRUE)
    endif()
endforeach()

string(APPEND page ".SH FILES\n.TP\n.I ~/.local/share/Norvale/KVR/KVDB.db\n")
string(APPEND page "The database, shared with the Kelvaro window program.\n")
string(APPEND page ".TP\n.I ~/.local/share/Norvale/KVR/ErrorLog.log\nThe error log.\n")

string(REPLACE "<KVRSEMICOLON>" ";" page "${page}")
string(REPLACE "<KVROPEN>" "[" page "${page}")
string(REPLACE "<KVRCLOSE>" "]" page "${page}")

get_filename_component(folder "${OUTPUT}" DIRECTORY)
get_filename_component(name "${OUTPUT}" NAME_WLE)
set(plain "${folder}/${name}")
file(WRITE "${plain}" "${page}")
# Debian keeps manual pages compressed at gzip's best, without a timestamp.
execute_process(COMMAND ${GZIP} -9nc "${plain}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GZIP} could not compress ${plain} (${status})")
endif()
