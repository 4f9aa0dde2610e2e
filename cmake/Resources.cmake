# Bundles the scenes, drawings and content into share/varnel.rcc, which the programs map at start.
# Changing one of them therefore needs no compiler.

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     ${PROJECT_SOURCE_DIR}/src/*.qml ${PROJECT_SOURCE_DIR}/art/* ${PROJECT_SOURCE_DIR}/content/*)
list(FILTER files EXCLUDE REGEX "^content/recordings/|\\.md$")

# The theme becomes the QML module Varnel.Theme.
set(entries "<file alias='qml/Varnel/Theme/qmldir'>${PROJECT_BINARY_DIR}/theme.qmldir</file>\n")
set(theme "module Varnel.Theme\nsingleton ")
string(APPEND theme "Theme 1.0 Theme.qml\n")
foreach(file IN LISTS files)
    set(alias ${file})
    if(file MATCHES "^src/theme/(.+)\\.qml$")
        set(alias qml/Varnel/Theme/${CMAKE_MATCH_1}.qml)
        if(NOT CMAKE_MATCH_1 STREQUAL "Theme")
            string(APPEND theme "${CMAKE_MATCH_1} 1.0 ${CMAKE_MATCH_1}.qml\n")
        endif()
    endif()
    string(APPEND entries "<file alias='${alias}'>${PROJECT_SOURCE_DIR}/${file}</file>\n")
endforeach()

set(listing ${PROJECT_BINARY_DIR}/varnel.qrc)
set(bundle ${PROJECT_BINARY_DIR}/share/varnel.rcc)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/theme.qmldir CONTENT "${theme}")
file(CONFIGURE OUTPUT ${listing} CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share)

list(TRANSFORM files PREPEND ${PROJECT_SOURCE_DIR}/)
add_custom_command(OUTPUT ${bundle}
    COMMAND Qt6::rcc --binary --no-compress -o ${bundle} ${listing}
    DEPENDS ${listing} ${files}
    COMMENT "Bundling scenes, art and content")
add_custom_target(resources DEPENDS ${bundle})
