# Sets `result` to every C++ file in and below the current folder.
function(varnel_sources result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.cpp *.h)
    set(${result} ${files} PARENT_SCOPE)
endfunction()
