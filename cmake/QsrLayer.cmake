# qsr_core_layer(<target>) registers a layer library as part of qsrcore.
# Sources of a layer include each other as "<folder>/<File>.h" from the source root.
function(qsr_core_layer target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
  else()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
  set_property(GLOBAL APPEND PROPERTY QSR_CORE_LAYERS ${target})
endfunction()
