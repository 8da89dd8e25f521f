#!/usr/bin/env bash
# Signs a Windows program or package in place with Authenticode (osslsigncode), SHA-256:
#
#   FERNWAY_SIGN_PFX=key.pfx FERNWAY_SIGN_PASSWORD_FILE=password.txt \
#   [FERNWAY_SIGN_TIMESTAMP_URL=http://tsa.example/] packaging/windows/sign.sh FILE
#
# The password is read from its file by osslsigncode itself, so it is on no command line and in
# no output. With a timestamp address the signature gets an RFC 3161 timestamp, and stays valid
# after the certificate expires.
set -euo pipefail
file=$1
: "${FERNWAY_SIGN_PFX:?names the PKCS#12 file to sign with}"
: "${FERNWAY_SIGN_PASSWORD_FILE:?names the file holding its password}"
args=(sign -pkcs12 "$FERNWAY_SIGN_PFX" -readpass "$FERNWAY_SIGN_PASSWORD_FILE" -h sha256)
if [[ -n ${FERNWAY_SIGN_TIMESTAMP_URL:-} ]]; then
  args+=(-ts "$FERNWAY_SIGN_TIMESTAMP_URL")
fi
# No description (-n): osslsigncode stores it as ASCII, and the product's name is not.
signed=$file.signing
rm -f "$signed"
if ! output=$(osslsigncode "${args[@]}" -in "$file" -out "$signed" 2>&1); then
  rm -f "$signed"
  echo "sign: signing $file failed: $output" >&2
  exit 1
fi
mv "$signed" "$file"
