# Warning flags are set per target, so that third-party code never inherits them.
function(pendrix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports std::string insertions at -O3 as overlapping copies (GCC bug 105329).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(PENDRIX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
