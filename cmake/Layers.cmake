# Each folder under src/ is one static library that may include only the
# libraries above it in this list; the layer check test enforces that.
set(MORVANTHEL_LAYERS engine foundation account nft halvo game)

# morvanthel_library(NAME [DEPENDS lib...] [LINK target...] [EXCLUDE folder...])
# Builds every .cpp under src/NAME, apart from the excluded sub-folders, into a static library
# named NAME.
function(morvanthel_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;LINK;PRIVATE_LINK;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(folder ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS} ${ARG_LINK})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LINK} PRIVATE ${ARG_PRIVATE_LINK})
    if(NOT name STREQUAL "engine")
        target_precompile_headers(${name} REUSE_FROM engine)
    endif()
endfunction()
