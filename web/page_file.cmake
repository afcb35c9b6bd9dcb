# Writes index.html from its template, with the window's markup, style, title and
# description, each written by the core for where it goes:
#   cmake -DINPUT=index.html.in -DDESCRIPTION=description.json -DTITLE=title.txt
#         -DSTYLE=style.css -DMARKUP=markup.html -DOUTPUT=index.html -P page_file.cmake
file(READ ${DESCRIPTION} PAGE_DESCRIPTION)
file(READ ${TITLE} WINDOW_TITLE)
string(STRIP "${WINDOW_TITLE}" WINDOW_TITLE)
file(READ ${STYLE} PAGE_STYLE)
file(READ ${MARKUP} PAGE_MARKUP)
string(STRIP "${PAGE_STYLE}" PAGE_STYLE)
string(STRIP "${PAGE_MARKUP}" PAGE_MARKUP)
configure_file(${INPUT} ${OUTPUT} @ONLY)
