# Writes sw.js from its template: the files it keeps, and a cache name that changes with
# any of their bytes.
#   cmake -DSITE=folder -DFILES="a;b" -DINPUT=sw.js.in -P service_worker.cmake
set(hashes "")
set(list "'./'")
foreach(file ${FILES})
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND hashes "${hash}")
    # The page itself is kept as './', the address it is visited at.
    if(NOT file STREQUAL "index.html")
        string(APPEND list ", '${file}'")
    endif()
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 version)
set(CACHE_NAME "parvelo-${version}")
set(FILE_LIST "${list}")
configure_file(${INPUT} ${SITE}/sw.js @ONLY)
