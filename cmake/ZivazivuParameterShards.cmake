# Run by ctest before the tests: lists a program's value-parameterised tests
# and writes one ctest entry per shard of at most SHARD_SIZE instances of a
# test. Hundreds of instances each in a process of its own spent most of the
# suite's time starting processes; a shard runs its instances in one.
#
# Included with PROGRAM, LAUNCHER (a list), SHARD_SIZE, TIMEOUT and OUTPUT set.

execute_process(
  COMMAND ${LAUNCHER} "${PROGRAM}" --gtest_list_tests --gtest_filter=*/*
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE status
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${PROGRAM} failed (${status}):\n${listing}")
endif()

# Instances by their test: "Prefix/Suite.Test" -> "Prefix/Suite.Test/Param", ...
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(tests)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+\\.)")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ /]+)(/[^ ]*)?")
    set(test "${suite}${CMAKE_MATCH_1}")
    string(MAKE_C_IDENTIFIER "${test}" key)
    if(NOT DEFINED instances_${key})
      list(APPEND tests "${test}")
    endif()
    list(APPEND instances_${key} "${test}${CMAKE_MATCH_2}")
  endif()
endforeach()

# The launcher's words, each quoted for the script.
set(command "")
foreach(word IN LISTS LAUNCHER ITEMS "${PROGRAM}")
  string(APPEND command " [==[${word}]==]")
endforeach()

set(script "")
foreach(test IN LISTS tests)
  string(MAKE_C_IDENTIFIER "${test}" key)
  list(LENGTH instances_${key} count)
  math(EXPR shards "(${count} + ${SHARD_SIZE} - 1) / ${SHARD_SIZE}")
  foreach(shard RANGE 1 ${shards})
    math(EXPR first "(${shard} - 1) * ${SHARD_SIZE}")
    list(SUBLIST instances_${key} ${first} ${SHARD_SIZE} members)
    list(JOIN members ":" filter)
    set(name "${test}[${shard}/${shards}]")
    string(APPEND script
      "add_test([==[${name}]==]${command} "
      "[==[--gtest_filter=${filter}]==] --gtest_also_run_disabled_tests)\n"
      "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TIMEOUT})\n")
  endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${script}")
