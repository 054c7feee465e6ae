# What every target of this project has in common.

# Warnings, language level and short source paths in traces.
function(qav_configure_target target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra $<$<BOOL:${QAV_WARNINGS_AS_ERRORS}>:-Werror> -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
  # g++ 12 sees overlapping copies in "text" + std::string once it is inlined deep enough, where there are none.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# Adds every source file below the given folders. In a unity build each folder is one translation unit.
function(qav_add_source_folders target)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    foreach(source IN LISTS sources)
      cmake_path(GET source PARENT_PATH group)
      cmake_path(RELATIVE_PATH group BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
      string(MAKE_C_IDENTIFIER ${group} group)
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# A shared library made of one top-level folder, whose headers are included by their path in the repository.
function(qav_add_library target folder)
  add_library(${target} SHARED)
  add_library(QAVPLMDictionary::${target} ALIAS ${target})
  qav_add_source_folders(${target} ${PROJECT_SOURCE_DIR}/${folder})
  qav_configure_target(${target})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}> $<INSTALL_INTERFACE:${QAV_INSTALL_HEADER_DIR}>)
  # Every class is exported, so let calls inside the library bind directly.
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} VISIBILITY_INLINES_HIDDEN ON INSTALL_RPATH $ORIGIN
    INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
endfunction()
