# How many programs link at once. Sanitizer links of the large test programs take much memory
# each, so a machine with many jobs and modest memory would run out of it if every job linked at
# the same time. CARDOLIA_LINK_JOBS sets the cap; by default one link per CARDOLIA_LINK_GIB GiB of
# physical memory (2 with sanitizers, 1 without; the largest test link here
# peaks at 0.4 GiB), at least 1, at most the core count.
cmake_host_system_information(RESULT _cardolia_mib QUERY TOTAL_PHYSICAL_MEMORY)
cmake_host_system_information(RESULT _cardolia_cores QUERY NUMBER_OF_LOGICAL_CORES)
if(CARDOLIA_SANITIZE)
  set(_cardolia_gib 2)
else()
  set(_cardolia_gib 1)
endif()
set(CARDOLIA_LINK_GIB ${_cardolia_gib} CACHE STRING "GiB of memory counted per parallel link")
math(EXPR _cardolia_links "${_cardolia_mib} / (1024 * ${CARDOLIA_LINK_GIB})")
if(_cardolia_links GREATER _cardolia_cores)
  set(_cardolia_links ${_cardolia_cores})
endif()
if(_cardolia_links LESS 1)
  set(_cardolia_links 1)
endif()
set(CARDOLIA_LINK_JOBS ${_cardolia_links} CACHE STRING "Programs linked at once (0: no cap)")

if(CARDOLIA_LINK_JOBS GREATER 0)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set_property(GLOBAL APPEND PROPERTY JOB_POOLS cardolia_link=${CARDOLIA_LINK_JOBS})
    set(CMAKE_JOB_POOL_LINK cardolia_link)
  else()
    set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK
      "${CMAKE_SOURCE_DIR}/scripts/link-slot.sh ${CARDOLIA_LINK_JOBS} ${CMAKE_BINARY_DIR}/link-slots")
  endif()
  message(STATUS "Links at once: ${CARDOLIA_LINK_JOBS}")
endif()
