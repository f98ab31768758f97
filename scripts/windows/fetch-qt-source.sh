#!/usr/bin/env bash
# Fetches Debian's own source package of Qt's base module, the same version as the machine's
# installed Qt (whose tools build it), and unpacks it with Debian's patches applied.
#   scripts/windows/fetch-qt-source.sh DEST     prints the unpacked folder
# It asks apt, from the Debian archives that the machine's own apt sources already name, but with
# an apt state of its own under DEST: the machine's apt configuration is not changed.
set -euo pipefail

dest=$1
mkdir -p "$dest"
dest=$(realpath "$dest")
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
unpacked=$dest/qt6-base-$version
if [ -f "$unpacked/.unpacked" ]; then
    echo "$unpacked"
    exit 0
fi

apt_dir=$dest/apt
rm -rf "$apt_dir"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
# The Debian archives the machine takes its packages from, as source entries.
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Created-By: Packages' 'Origin: Debian' | sort -u |
    while read -r uri release component; do
        echo "deb-src $uri $release $component"
    done >"$apt_dir/sources.list"
if [ ! -s "$apt_dir/sources.list" ]; then
    echo "fetch-qt-source: the machine's apt sources name no Debian archive" >&2
    exit 1
fi
apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache::Archives=$apt_dir/archives"
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
    -o "APT::Sandbox::User=root"
)
apt-get "${apt_options[@]}" -qq update >&2
cd "$dest"
# The installed version where the archive still has it, else the archive's (the same Qt
# release, a newer Debian revision: the host tools still match).
if ! apt-get "${apt_options[@]}" -qq --download-only source "qt6-base=$version" >&2; then
    echo "fetch-qt-source: $version is gone from the archive; taking its current qt6-base" >&2
    apt-get "${apt_options[@]}" -qq --download-only source qt6-base >&2
fi
dsc=$(ls -t "$dest"/qt6-base_*.dsc | head -n1)
rm -rf "$unpacked"
# apt has checked every file against the archive's signed index. dpkg-source would check the
# uploader's own signature too, with the keyring of Debian's developers, which this machine need
# not have: it says it cannot, and unpacks.
dpkg-source -x "$dsc" "$unpacked" >&2
touch "$unpacked/.unpacked"
rm -rf "$apt_dir"
echo "$unpacked"
