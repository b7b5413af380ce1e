# project() holds the version and LICENSE the license; the Debian changelog,
# the manual pages and debian/copyright repeat them, and a release that
# updates one without the others fails here.
string(REPLACE "." "\\." valtozat "${VALTOZAT}")
set(hibak "")

file(STRINGS ${FORRAS}/debian/changelog elso LIMIT_COUNT 1)
if(NOT elso MATCHES "^relsema \\(${valtozat}\\) ")
  string(APPEND hibak "debian/changelog's newest entry is not version ${VALTOZAT}\n")
endif()

foreach(oldal man/relsema.1 man/hu/relsema.1 man/relsema-magyaraz.1 man/hu/relsema-magyaraz.1)
  file(STRINGS ${FORRAS}/${oldal} th ENCODING UTF-8 REGEX "^\\.TH ")
  if(NOT th MATCHES " \"relsema ${valtozat}\" ")
    string(APPEND hibak "${oldal} names another version: ${th}\n")
  endif()
endforeach()

# The license text of debian/copyright is LICENSE's below the copyright
# line, in the format's continuation lines.
file(READ ${FORRAS}/LICENSE licenc)
string(REGEX REPLACE "^MIT License\n\nCopyright \\(c\\) [^\n]*\n\n" "" licenc "${licenc}")
string(STRIP "${licenc}" licenc)
string(REPLACE "\n\n" "\n.\n" licenc "${licenc}")
string(REPLACE "\n" "\n " licenc "${licenc}")
file(READ ${FORRAS}/debian/copyright copyright)
string(FIND "${copyright}" "\nLicense: Expat\n ${licenc}\n" hol)
if(hol EQUAL -1)
  string(APPEND hibak "debian/copyright does not hold LICENSE's text as its Expat license\n")
endif()

if(hibak)
  message(FATAL_ERROR "${hibak}")
endif()
