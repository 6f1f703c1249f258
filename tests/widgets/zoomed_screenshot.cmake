# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM --screenshot PICTURE --zoom 2 and checks the size written in the PNG's header.
file(REMOVE ${PICTURE})
execute_process(COMMAND ${PROGRAM} --screenshot ${PICTURE} --zoom 2 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the screenshot failed: ${status}")
endif()
file(READ ${PICTURE} size OFFSET 16 LIMIT 8 HEX)
if(NOT size STREQUAL "000004fc00000362")
  message(FATAL_ERROR "the picture is not 1276 x 866: ${size}")
endif()
