# Run by CPack on the package's staged files: Debian keeps the programs of games in /usr/games,
# which every user's PATH holds; a plain `cmake --install` keeps them in bin/ as usual. The
# window still finds quiranda-bot beside itself there.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${usr}/games)
foreach(program quiranda quiranda-bot quiranda-relay)
  if(EXISTS ${usr}/bin/${program})
    file(RENAME ${usr}/bin/${program} ${usr}/games/${program})
  endif()
endforeach()
file(GLOB left ${usr}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${usr}/bin)
endif()
