# Writes index.html from its template, with the window's description and title in it:
#   cmake -DINPUT=index.html.in -DDESCRIPTION=description.json -DOUTPUT=index.html -P page_file.cmake
file(READ ${DESCRIPTION} PAGE_DESCRIPTION)
string(REGEX MATCH "\"title\":\"([^\"]*)\"" title "${PAGE_DESCRIPTION}")
set(WINDOW_TITLE "${CMAKE_MATCH_1}")
configure_file(${INPUT} ${OUTPUT} @ONLY)
