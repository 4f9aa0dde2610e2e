# What a school sets to build the app for its own service. The defaults point at the local school.
set(VARNEL_SERVICE_ROOT "https://127.0.0.1:8443" CACHE STRING
    "Scheme, host and port of the school's web service")
set(VARNEL_STAGING_ROOT "${VARNEL_SERVICE_ROOT}" CACHE STRING
    "Scheme, host and port of the service that the developer samples use")
set(VARNEL_PROBE_ADDRESS "${VARNEL_SERVICE_ROOT}" CACHE STRING
    "An address that answers whenever the device is online")
set(VARNEL_EXTRA_CERTIFICATE "${PROJECT_SOURCE_DIR}/build/school-data/certificate.pem" CACHE STRING
    "A PEM file to trust beside the system's certificates; may be empty")
set(VARNEL_MEDIA_DIR "${PROJECT_SOURCE_DIR}/build/media" CACHE PATH
    "Where the media builder puts sounds, pictures and videos")

option(VARNEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
