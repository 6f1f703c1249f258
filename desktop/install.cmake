# Installs the game where a Linux desktop finds it: the program in bin/, its menu entry in
# share/applications/ and its icon in the hicolor theme at every usual size.
include(GNUInstallDirs)

add_executable(quiranda-icons ${CMAKE_CURRENT_LIST_DIR}/write_icons.cpp)
target_link_libraries(quiranda-icons PRIVATE quiranda_art)
quiranda_warnings(quiranda-icons)

set(QUIRANDA_ICON_SIZES 16 24 32 48 64 128 256)
set(QUIRANDA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(QUIRANDA_ICON_FILES)
foreach(size ${QUIRANDA_ICON_SIZES})
  list(APPEND QUIRANDA_ICON_FILES ${QUIRANDA_ICON_DIR}/${size}/quiranda.png)
endforeach()
add_custom_command(
  OUTPUT ${QUIRANDA_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:quiranda-icons> ${QUIRANDA_ICON_DIR} ${QUIRANDA_ICON_SIZES}
  DEPENDS quiranda-icons
  COMMENT "Drawing the application icon")
add_custom_target(quiranda-icon-files ALL DEPENDS ${QUIRANDA_ICON_FILES})

install(TARGETS quiranda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quiranda.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${QUIRANDA_ICON_SIZES})
  install(FILES ${QUIRANDA_ICON_DIR}/${size}/quiranda.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
