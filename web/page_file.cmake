# Writes index.html from its template, with the window's markup, style and description:
#   cmake -DINPUT=index.html.in -DDESCRIPTION=description.json -DSTYLE=style.css
#         -DMARKUP=markup.html -DOUTPUT=index.html -P page_file.cmake
file(READ ${DESCRIPTION} PAGE_DESCRIPTION)
file(READ ${STYLE} PAGE_STYLE)
file(READ ${MARKUP} PAGE_MARKUP)
string(STRIP "${PAGE_STYLE}" PAGE_STYLE)
string(STRIP "${PAGE_MARKUP}" PAGE_MARKUP)
string(REGEX MATCH "\"title\":\"([^\"]*)\"" title "${PAGE_DESCRIPTION}")
set(WINDOW_TITLE "${CMAKE_MATCH_1}")
configure_file(${INPUT} ${OUTPUT} @ONLY)
