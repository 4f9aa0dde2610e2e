# Sets `result` to every C++ file in and below the current folder.
function(varnel_sources result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.cpp *.h)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# The current folder as one library. Classes register themselves with the scenes, and nothing else
# refers to most of them, so programs take the object files whole: see varnel_program.
function(varnel_library name)
    varnel_sources(sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # AUTOMOC does not notice a header that has just been added; without its time stamp it looks again.
    if(NOT "${sources}" STREQUAL "${VARNEL_SOURCES_OF_${name}}")
        set(VARNEL_SOURCES_OF_${name} "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    set_property(GLOBAL APPEND PROPERTY VARNEL_LIBRARIES ${name})
endfunction()

# A folder of screens that may include the libraries named after it.
function(varnel_screens name)
    varnel_library(${name} platform ${ARGN})
    target_precompile_headers(${name} REUSE_FROM screens-header)
endfunction()

# A program that holds the whole app.
function(varnel_program name)
    add_executable(${name} ${ARGN})
    get_property(libraries GLOBAL PROPERTY VARNEL_LIBRARIES)
    target_link_libraries(${name} PRIVATE ${libraries})
    add_dependencies(${name} resources)
endfunction()
