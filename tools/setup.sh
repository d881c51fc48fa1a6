# Sourced by ./play and ./check: installs the Debian 12 packages that are missing.

# What building and playing the game needs.
build_packages=(
    clang-16 lld-16 libstdc++-12-dev cmake ninja-build pkg-config python3
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri fonts-comfortaa
    libprotobuf-dev protobuf-compiler libyaml-cpp-dev libglm-dev libfmt-dev libcli11-dev nlohmann-json3-dev
    librsvg2-bin sox libsox-fmt-base xdg-utils
)
# What the tests, the benchmarks and the checks need besides.
check_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-format-16 clang-tidy-16 libclang-rt-16-dev llvm-16 xvfb xauth xdotool openbox x11-utils
)

install_missing() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
