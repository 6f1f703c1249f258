# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game where a Linux desktop finds it: the program in bin/, its menu entry in
# share/applications/ (named after the store metadata's id) and its icon in the hicolor theme at
# every usual size, scalable, and in the symbolic form.
include(GNUInstallDirs)

# The scalable icons go through Qt's SVG generator, from the same painting as the PNG ones.
find_package(Qt6 6.4 REQUIRED COMPONENTS Svg)
add_library(quiranda_icon_svg STATIC ${CMAKE_CURRENT_LIST_DIR}/icon_svg.cpp)
target_include_directories(quiranda_icon_svg PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(quiranda_icon_svg PUBLIC quiranda_art Qt6::Svg)
quiranda_warnings(quiranda_icon_svg)

add_executable(quiranda-icons ${CMAKE_CURRENT_LIST_DIR}/write_icons.cpp)
target_link_libraries(quiranda-icons PRIVATE quiranda_icon_svg)
quiranda_warnings(quiranda-icons)

set(QUIRANDA_ICON_SIZES 16 24 32 48 64 128 256)
set(QUIRANDA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(QUIRANDA_ICON_FILES)
foreach(size ${QUIRANDA_ICON_SIZES})
  list(APPEND QUIRANDA_ICON_FILES ${QUIRANDA_ICON_DIR}/${size}/quiranda.png)
endforeach()
list(APPEND QUIRANDA_ICON_FILES ${QUIRANDA_ICON_DIR}/scalable/quiranda.svg
     ${QUIRANDA_ICON_DIR}/symbolic/quiranda-symbolic.svg)
add_custom_command(
  OUTPUT ${QUIRANDA_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:quiranda-icons> ${QUIRANDA_ICON_DIR} ${QUIRANDA_ICON_SIZES}
  DEPENDS quiranda-icons
  COMMENT "Drawing the application icon")
add_custom_target(quiranda-icon-files ALL DEPENDS ${QUIRANDA_ICON_FILES})

install(TARGETS quiranda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/io.github.quiranda.quiranda.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${QUIRANDA_ICON_SIZES})
  install(FILES ${QUIRANDA_ICON_DIR}/${size}/quiranda.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${QUIRANDA_ICON_DIR}/scalable/quiranda.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${QUIRANDA_ICON_DIR}/symbolic/quiranda-symbolic.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps)
