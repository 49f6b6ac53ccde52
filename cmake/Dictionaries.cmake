# The spelling dictionaries in share/talvo: for each language whose Hunspell pair is installed, "<lang>2.dct" names
# the pair and "<lang>.dct" is our own short word list. A language without its pair has neither, and does not start.

set(TALVO_HUNSPELL_DIR /usr/share/hunspell CACHE PATH "Where the Hunspell pairs are installed")

set(talvo_dictionaries
    "enu2 en_US" "eng2 en_GB" "fra2 fr_FR" "deu2 de_DE" "deuo2 de_DE-1901" "ita2 it_IT" "esp2 es_ES")
foreach(row IN LISTS talvo_dictionaries)
    string(REPLACE " " ";" row ${row})
    list(GET row 0 file)
    list(GET row 1 pair)
    string(REGEX REPLACE "o?2$" "" language ${file})
    if(EXISTS ${TALVO_HUNSPELL_DIR}/${pair}.aff AND EXISTS ${TALVO_HUNSPELL_DIR}/${pair}.dic)
        file(CONFIGURE OUTPUT ${TALVO_SHARE_DIR}/${file}.dct CONTENT "pair ${TALVO_HUNSPELL_DIR}/${pair}\n")
        configure_file(${PROJECT_SOURCE_DIR}/resources/spelling/${language}.dct ${TALVO_SHARE_DIR}/${language}.dct
                       COPYONLY)
    else()
        message(STATUS "No Hunspell pair ${pair}: ${file}.dct is not made")
    endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/resources/spelling/TalvoENU.dic ${TALVO_SHARE_DIR}/TalvoENU.dic COPYONLY)
