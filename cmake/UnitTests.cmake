# thicket_unit_tests(PROGRAM SHARDS N TIMEOUT SECONDS RESULTS FOLDER [FILTER PATTERN] [AS_ANOTHER_USER TEST...])
#
# Registers a GoogleTest program with CTest as N tests, Unit.Shard01 and on, labelled "unit". Each runs one share of the
# tests that FILTER selects (all of them by default), shuffled, in one process: the tests still meet one another in a
# new order each time, and CTest spreads the shares over the cores by what each took in this build's last run. The
# order comes from GTEST_RANDOM_SEED in the environment, or from the clock, and the program prints it. Each share writes
# GoogleTest's own record of its tests to FOLDER/shard-NN.xml, which is what ./check counts.
#
# The tests named after AS_ANOTHER_USER are left out of the shares and run together as Unit.AnotherUser, through
# tests/as-another-user: they try what a user may not do, which the superuser may, so a superuser runs them as nobody.
#
# gtest's options that decide what runs, and what its record holds, are given on the command line, where they win over
# whatever GTEST_* variables a maintainer keeps in the environment; only the seed comes from there.
function(thicket_unit_tests program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS;TIMEOUT;RESULTS;FILTER" "AS_ANOTHER_USER")
    if(NOT arg_FILTER)
        set(arg_FILTER "*")
    endif()
    if(TARGET ${program})
        set(program $<TARGET_FILE:${program}>)
    endif()
    set(options --gtest_shuffle --gtest_repeat=1 --gtest_fail_fast=0 --gtest_also_run_disabled_tests=0)
    # A data race ends the process in the test where it happened, so that the test counts as failed. The maintainer's
    # own options come after, and so have the last word.
    set(races "TSAN_OPTIONS=string_prepend:halt_on_error=1:")

    set(filter ${arg_FILTER})
    if(arg_AS_ANOTHER_USER)
        list(JOIN arg_AS_ANOTHER_USER ":" others)
        string(APPEND filter "-${others}")
        add_test(NAME Unit.AnotherUser
                 COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tests/as-another-user ${program} ${options}
                         --gtest_filter=${others} --gtest_output=xml:${arg_RESULTS}/another-user.xml)
        set_tests_properties(Unit.AnotherUser PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS unit
                                                         ENVIRONMENT_MODIFICATION ${races})
    endif()

    # Numbered with as many digits as the count, and two at least, so that they sort in order.
    string(LENGTH "${arg_SHARDS}" digits)
    math(EXPR last "${arg_SHARDS} - 1")
    foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        string(LENGTH "${number}" length)
        while(length LESS digits OR length LESS 2)
            string(PREPEND number 0)
            string(LENGTH "${number}" length)
        endwhile()
        add_test(NAME Unit.Shard${number}
                 COMMAND ${program} ${options} --gtest_filter=${filter}
                         --gtest_output=xml:${arg_RESULTS}/shard-${number}.xml)
        set_tests_properties(Unit.Shard${number} PROPERTIES
            TIMEOUT ${arg_TIMEOUT} LABELS unit
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${index}"
            ENVIRONMENT_MODIFICATION ${races})
    endforeach()
endfunction()
