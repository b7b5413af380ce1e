# The one test there is when GoogleTest is missing: it fails and says why.
message(FATAL_ERROR "GoogleTest is missing, so no test was built. Install it "
                    "(Debian: apt-get install libgtest-dev) and run cmake again.")
